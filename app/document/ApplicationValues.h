#pragma once
// Values of the application object that the record store reads while a document file is loaded: the
// maximum number of data, set once at start-up (5000, or 4000 when the grids are shown sideways), and
// the file version, set whenever a file header is read. The application object keeps them and gives them
// out through DocumentApplicationValues; without one (tools and tests of the record store alone) the
// values are kept here.

// What the running application object offers the document of its values.
class DocumentApplicationValues {
public:
    static constexpr int kDefaultMaxNumberOfData = 5000;

    virtual int& MaxNumberOfData() = 0;
    virtual int& ReadFileVersion() = 0;

protected:
    DocumentApplicationValues() = default;
    DocumentApplicationValues(const DocumentApplicationValues&) = default;
    DocumentApplicationValues& operator=(const DocumentApplicationValues&) = default;
    ~DocumentApplicationValues() = default;
};

// How many records (targets and samples together) a document keeps when it is read.
int GetMaxNumberOfData();
void SetMaxNumberOfData(int maximum);

// The version of the file being read, as its header gives it ("1.50.0004" -> 1500004).
int GetReadFileVersion();
void SetReadFileVersion(int version);
