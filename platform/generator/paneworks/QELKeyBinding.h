#pragma once
// One key binding: a key event (Qt 3 key code and modifier state) and the front-panel action it stands
// for. A table of bindings ends with a binding whose key is -1.

#include <QString>

#include "QELObject.h"

class QELKeyBinding : public QELObject {
public:
    // Flags of a binding. Every binding acts on the press; a press binding directly followed by a release
    // binding of the same key hands the release to that one.
    static constexpr int kFlagsPress = 6;
    static constexpr int kFlagsPressWithRelease = 7;

    QELKeyBinding(int key, int modifiers, int flags, const char* name, int action)
        : m_iKey(key), m_iModifiers(modifiers), m_iFlags(flags), m_sName(QString::fromLatin1(name)),
          m_iAction(action) {}

    int key() const { return m_iKey; }
    int modifiers() const { return m_iModifiers; }
    int flags() const { return m_iFlags; }
    const QString& name() const { return m_sName; }
    int action() const { return m_iAction; }
    bool isEndMarker() const { return m_iKey == -1; }

private:
    int m_iKey;
    int m_iModifiers;
    int m_iFlags;
    QString m_sName;
    int m_iAction;
};
