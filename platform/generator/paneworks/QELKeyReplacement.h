#pragma once
// A key event that text entry receives as another one (Tab as Down, for example). A table of
// replacements ends with a null pointer.

#include "QELObject.h"

class QELKeyReplacement : public QELObject {
public:
    QELKeyReplacement(int modifiers, int key, int replacementModifiers, int replacementKey)
        : m_iModifiers(modifiers), m_iKey(key), m_iReplacementModifiers(replacementModifiers),
          m_iReplacementKey(replacementKey) {}

    int modifiers() const { return m_iModifiers; }
    int key() const { return m_iKey; }
    int replacementModifiers() const { return m_iReplacementModifiers; }
    int replacementKey() const { return m_iReplacementKey; }

private:
    int m_iModifiers;
    int m_iKey;
    int m_iReplacementModifiers;
    int m_iReplacementKey;
};
