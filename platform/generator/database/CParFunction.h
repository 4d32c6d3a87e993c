#pragma once
// A parameter function: a string parameter whose value the function fills whenever it is read (a
// profile entry, for example). It has no references; a write is handed to CheckValue and StoreValue
// before it is stored. Plug-ins export it through Create<Name> and RemoveObj<Name> as they export rules.

#include <string>

#include "generator/CBtString.h"
#include "CDepFunction.h"

namespace BtParameter {

// The value a parameter function fills or is handed.
class CParStringScalarValue {
public:
    CParStringScalarValue() = default;
    explicit CParStringScalarValue(std::string text) : m_text(std::move(text)) {}

    CBtString Val() const { return CBtString(m_text.c_str()); }
    void SetVal(const CBtString& text) { m_text = text.ToUtf8(); }
    // 8-bit text, as the rules pass it.
    void SetVal(const char* text) { m_text = text == nullptr ? "" : text; }
    CParStringScalarValue& operator=(const CBtString& text) {
        SetVal(text);
        return *this;
    }
    CParStringScalarValue& operator=(const char* text) {
        SetVal(text);
        return *this;
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

class CParFunction : public CDepFunction {
public:
    // Accepts an empty reference map only.
    long CheckMap(long count, CParRefMapEntry* entries) override;
    // Never run in a commit: a parameter function works on reads and writes.
    void Calculate() final {}
    // Fills value (it holds the stored text on entry); non-zero refuses the read.
    virtual long Calculate(long reserved, CParStringScalarValue* value) = 0;
    // Asked before a write is stored; non-zero refuses it.
    virtual long CheckValue(long /*reserved*/, CParStringScalarValue* /*value*/) { return 0; }
    // May change the text a write stores; non-zero refuses it.
    virtual long StoreValue(long /*reserved*/, CParStringScalarValue* /*value*/) { return 0; }
};

}  // namespace BtParameter
