/*
 * Finds the text id of a property by walking a fixed table of pairs; 2014 gives 16003. The text
 * ids do not follow the order of the property ids, so they cannot be computed from them.
 */
#include "PropertyCaptions.h"

namespace {

struct Caption {
    int id;
    UINT textId;
};

constexpr Caption kCaptions[] = {
    {2000, 16010}, {2001, 16014}, {2002, 16011}, {2003, 16012}, {2005, 16013}, {2010, 16015},
    {2011, 16000}, {2012, 16001}, {2013, 16002}, {2014, 16003}, {2015, 16004}, {2016, 16006},
    {2017, 16005}, {2020, 16020}, {2021, 16021}, {2022, 16022}, {2023, 16023}, {2024, 16024},
    {2030, 16030}, {2031, 16031}, {2035, 16035}, {2036, 16036}, {2037, 16037}, {2040, 16040},
};

}  // namespace

UINT propertyCaptionId(int id) {
    for (const Caption& caption : kCaptions) {
        if (caption.id == id) {
            return caption.textId;
        }
    }
    return 0;
}
