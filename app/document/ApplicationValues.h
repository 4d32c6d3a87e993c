#pragma once
// Values of the application object that the document reads and writes with its file: the maximum number
// of data, set once at start-up (5000, or 4000 when the grids are shown sideways), the product version
// every file header carries, the version and format of the header read last and the preview picture of
// the last capture or file read; and the instrument control. The application object keeps them and gives
// them out through DocumentApplicationValues; without one (tools, tests and fuzzing of the document alone)
// the values are kept here and there is no instrument.

#include "mfc/CString.h"

class DibBuffer;
class Devolux;

// The application's section of the profile.
constexpr const char* kApplicationSection = "Lumetra";

// What the running application object offers the document of its values.
class DocumentApplicationValues {
public:
    static constexpr int kDefaultMaxNumberOfData = 5000;

    virtual int& MaxNumberOfData() = 0;
    virtual int& ReadFileVersion() = 0;
    virtual int& ReadFileFormat() = 0;
    virtual const CString& ProductVersion() = 0;
    virtual DibBuffer& FilePicture() = 0;
    // Null until start-up made it.
    virtual Devolux* InstrumentControl() = 0;
    virtual bool IsInstrumentConnected() = 0;

protected:
    DocumentApplicationValues() = default;
    DocumentApplicationValues(const DocumentApplicationValues&) = default;
    DocumentApplicationValues& operator=(const DocumentApplicationValues&) = default;
    ~DocumentApplicationValues() = default;
};

// How many entries one list of a document may take: the targets, the samples.
int GetMaxNumberOfData();
void SetMaxNumberOfData(int maximum);
// The one rule of measuring, pasting, dropping and reading a file: a list of `held` entries takes `adding`
// more while they stay within the maximum number of data, however many records each entry has.
bool HasRoomForEntries(int held, int adding);

// The version of the file being read, as its header gives it ("1.50.0004" -> 1500004).
int GetReadFileVersion();
void SetReadFileVersion(int version);

// The header's format: 2 for the current marker, 1 for the older one.
int GetReadFileFormat();
void SetReadFileFormat(int format);

// Written at the start of every document and template file; empty without an application.
CString GetProductVersion();

// The preview picture every file header carries.
DibBuffer& GetFilePicture();

// The application's instrument control; null without one.
Devolux* GetInstrumentControl();
bool IsInstrumentConnected();
