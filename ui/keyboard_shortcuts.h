#pragma once

#include "ui/key_help.h"

#include <QDialog>
#include <QObject>

class QAction;
class QTreeWidget;

namespace daytab {

class MonthViewMenu;

// The list of keyboard shortcuts, in the user's language, in a dialog of its
// own: first the keys that work anywhere in the window (every action of the
// window that has a key: the command buttons, the choices, the menu's
// entries), then those of the month view while it has the focus.  Both come
// from where the keys are made, so that the list cannot miss a key.
class KeyboardShortcutsDialog : public QDialog {
    Q_OBJECT

public:
    explicit KeyboardShortcutsDialog(QWidget& window);

    // The lines for the keys anywhere in `window`, in the order its actions
    // were added; an action's text without its "&" ("(&S)" in languages that
    // put the letter in brackets).
    static QList<KeyHelp> WindowKeys(const QWidget& window);
    // The lines for the month view: its own keys, the menu's among them.
    static QList<KeyHelp> MonthViewKeys();

private:
    QTreeWidget* list_;
};

// The menu entry "Keyboard Shortcuts" (F1), which opens the dialog over the
// window.  A child of the window.
class KeyboardShortcuts : public QObject {
    Q_OBJECT

public:
    KeyboardShortcuts(QWidget& window, MonthViewMenu& menu);

    // Opens the dialog, modal, and returns once it is closed.
    void show();

private:
    QWidget& window_;
};

} // namespace daytab
