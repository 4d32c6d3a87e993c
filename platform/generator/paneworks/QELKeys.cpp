/*
 * Filters the application's key events and turns them into replaced keys or front-panel actions.
 * In a text widget the replacement table comes first: a match is sent to the widget as a new event
 * and the original is swallowed. Otherwise the binding table is searched, and a match emits
 * actionTriggered and also swallows the event. Both tables are shared by the whole process and
 * belong to the caller.
 */
#include "QELKeys.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

#include "QELKeyBinding.h"
#include "QELKeyCodes.h"
#include "QELKeyReplacement.h"

namespace {

// Only the pointers are kept, so the arrays and their entries must outlive their use here.
QELKeyBinding** s_ppKeyBindings = nullptr;
QELKeyReplacement** s_ppTextKeyReplacements = nullptr;

bool takesText(QObject* object) {
    return qobject_cast<QLineEdit*>(object) != nullptr || qobject_cast<QTextEdit*>(object) != nullptr ||
           qobject_cast<QPlainTextEdit*>(object) != nullptr || qobject_cast<QAbstractSpinBox*>(object) != nullptr;
}

const QELKeyReplacement* findReplacement(int key, int modifiers) {
    if (s_ppTextKeyReplacements == nullptr) return nullptr;
    for (QELKeyReplacement** entry = s_ppTextKeyReplacements; *entry != nullptr; ++entry)
        if ((*entry)->key() == key && (*entry)->modifiers() == modifiers) return *entry;
    return nullptr;
}

}  // namespace

void QELKeys::setKeyBindings(QELKeyBinding** bindings) {
    s_ppKeyBindings = bindings;
}

void QELKeys::setTextKeyReplacements(QELKeyReplacement** replacements) {
    s_ppTextKeyReplacements = replacements;
}

QELKeyBinding** QELKeys::keyBindings() {
    return s_ppKeyBindings;
}

QELKeyReplacement** QELKeys::textKeyReplacements() {
    return s_ppTextKeyReplacements;
}

int QELKeys::findBinding(int key, int modifiers) {
    if (s_ppKeyBindings == nullptr) return -1;
    // Ends at a null entry as well as at the end marker. The first match wins, so a press binding
    // must stand before its release binding.
    for (int index = 0; s_ppKeyBindings[index] != nullptr && !s_ppKeyBindings[index]->isEndMarker(); ++index) {
        const QELKeyBinding& binding = *s_ppKeyBindings[index];
        if (binding.key() == key && binding.modifiers() == modifiers) return index;
    }
    return -1;
}

bool QELKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    // Key events also pass through the window object, which is no widget; acting on widgets alone
    // keeps one key from counting twice.
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType()) return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const QELKeyCodes::Qt3Key code = QELKeyCodes::fromQt6(keyEvent.key(), keyEvent.modifiers());

    // In a text widget, a key without a replacement can still trigger a binding, and then never
    // reaches the text.
    if (!m_bReplacing && takesText(watched) && replace(watched, keyEvent, code.key, code.modifiers)) return true;

    const int index = findBinding(code.key, code.modifiers);
    if (index < 0) return false;
    const QELKeyBinding& binding = *s_ppKeyBindings[index];
    if (press) {
        // Auto-repeated presses trigger again each time; the releases between them are ignored
        // below.
        trigger(binding);
    } else if (binding.flags() == QELKeyBinding::kFlagsPressWithRelease && !keyEvent.isAutoRepeat()) {
        // Reading one entry further is allowed because this entry is not the end marker.
        const QELKeyBinding* release = s_ppKeyBindings[index + 1];
        if (release != nullptr && !release->isEndMarker() && release->flags() == QELKeyBinding::kFlagsPress &&
            release->key() == binding.key() && release->modifiers() == binding.modifiers())
            trigger(*release);
    }
    // The release of a bound key is the binding's too, also when nothing acts on it.
    return true;
}

bool QELKeys::replace(QObject* receiver, const QKeyEvent& event, int key, int modifiers) {
    const QELKeyReplacement* replacement = findReplacement(key, modifiers);
    if (replacement == nullptr) return false;
    // Carries no text, so the widget acts on the key code alone.
    QKeyEvent replaced(event.type(), QELKeyCodes::toQt6Key(replacement->replacementKey()),
                       QELKeyCodes::toQt6Modifiers(replacement->replacementModifiers()), QString(),
                       event.isAutoRepeat(), static_cast<quint16>(event.count()));
    // The replaced event is not replaced again, so that a table cannot send it round in a circle.
    const QScopedValueRollback<bool> replacing(m_bReplacing, true);
    // Passes through this filter again, where bindings still apply to the new key.
    QCoreApplication::sendEvent(receiver, &replaced);
    return true;
}

void QELKeys::trigger(const QELKeyBinding& binding) {
    emit actionTriggered(binding.action(), binding.name());
}
