#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace daytab {

class SettingsOwner;

// Undo and Redo of the settings' changes in the window: two actions on the
// undo stack of the settings' owner, named after the step they take back or
// do again ("Undo Mark 14/02/2026 Non-Working"), and disabled while there is
// none.  Undo is Ctrl+Z; Redo is Ctrl+Shift+Z and Ctrl+Y.  Their keys work
// anywhere in the window but in a text box, which takes the same keys for
// its own typing.
class SettingsUndoActions : public QObject {
    Q_OBJECT

public:
    // For `window`, whose settings `settings` owns; a child of the window,
    // whose actions the two are.
    SettingsUndoActions(QWidget& window, SettingsOwner& settings);

    QAction& undo() const { return *undo_; }
    QAction& redo() const { return *redo_; }

private:
    QAction* undo_;
    QAction* redo_;
};

} // namespace daytab
