#pragma once
// The framework's key dispatch. The application hands over a table of key bindings and a table of
// text-key replacements; while the framework's constants are initialised (QELConst), an application event
// filter turns each key event to a widget into Qt 3 codes, applies the replacements when the widget takes
// text, and triggers the first binding of the key and modifiers on the press. A binding with flags 7
// that is directly followed by a flags-6 binding of the same key hands the release to that binding.
// A triggered binding is emitted as actionTriggered and the key event goes no further.

#include <QObject>
#include <QString>

class QELKeyBinding;
class QELKeyReplacement;
class QKeyEvent;

class QELKeys : public QObject {
    Q_OBJECT

public:
    // The front-panel actions.
    enum Action {
        QEL_ACTION_MEMORY = 1,
        QEL_ACTION_CLICK,
        QEL_ACTION_CLICK_DONE,
        QEL_ACTION_RIGHT,
        QEL_ACTION_LEFT,
        QEL_ACTION_UP,
        QEL_ACTION_DOWN,
        QEL_ACTION_NEXT,
        QEL_ACTION_PREV,
        QEL_ACTION_SOFT1,
        QEL_ACTION_SOFT2,
        QEL_ACTION_SOFT3,
        QEL_ACTION_SOFT4,
        QEL_ACTION_SOFT5,
        QEL_ACTION_SOFT6,
        QEL_ACTION_SOFT7,
        QEL_ACTION_SOFT8,
        QEL_ACTION_0,
        QEL_ACTION_1,
        QEL_ACTION_2,
        QEL_ACTION_3,
        QEL_ACTION_4,
        QEL_ACTION_5,
        QEL_ACTION_6,
        QEL_ACTION_7,
        QEL_ACTION_8,
        QEL_ACTION_9,
        QEL_ACTION_DOT,
        QEL_ACTION_MINUS,
        QEL_ACTION_BACKSPACE,
        QEL_ACTION_PRESET,
        QEL_ACTION_LOCAL,
        QEL_ACTION_SETUP,
        QEL_ACTION_HARDCOPY,
        QEL_ACTION_INFO,
        QEL_ACTION_HELP,
        QEL_ACTION_FREQ,
        QEL_ACTION_LEVEL,
        QEL_ACTION_FILE,
        QEL_ACTION_RFONOFF,
        QEL_ACTION_MODONOFF,
        QEL_ACTION_RECALCULATE,
        QEL_ACTION_MENU,
        QEL_ACTION_BLOCK,
        QEL_ACTION_CANCEL,
        QEL_ACTION_ONOFFTOGGLE,
        QEL_ACTION_GN,
        QEL_ACTION_MU,
        QEL_ACTION_KM,
        QEL_ACTION_UNITY,
        QEL_ACTION_INSERT,
        QEL_ACTION_DELETE,
        QEL_ACTION_TASK,
        QEL_ACTION_HIDE,
        QEL_ACTION_CLOSE,
        QEL_ACTION_ARRANGE,
        QEL_ACTION_PASTE,
        QEL_ACTION_PAGEUP,
        QEL_ACTION_PAGEDOWN,
        QEL_ACTION_FIRSTPOS,
        QEL_ACTION_LASTPOS,
    };

    // The tables are kept by pointer, not copied; the caller keeps them alive. Null hands nothing over.
    static void setKeyBindings(QELKeyBinding** bindings);
    static void setTextKeyReplacements(QELKeyReplacement** replacements);
    static QELKeyBinding** keyBindings();
    static QELKeyReplacement** textKeyReplacements();

    // The index of the first binding of a Qt 3 key and modifier state, -1 for none.
    static int findBinding(int key, int modifiers);

    // The dispatcher while the framework is initialised, else null.
    static QELKeys* instance();

signals:
    void actionTriggered(int action, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class QELConst;
    QELKeys() = default;

    bool replace(QObject* receiver, const QKeyEvent& event, int key, int modifiers);
    void trigger(const QELKeyBinding& binding);

    bool m_bReplacing = false;
};
