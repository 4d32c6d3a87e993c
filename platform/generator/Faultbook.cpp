/*
 * Builds the single CFaultbook on the first getInstance call, once even when threads race.
 */
#include "generator/Faultbook.h"

CFaultbook* CFaultbook::getInstance() {
    static CFaultbook instance;
    return &instance;
}
