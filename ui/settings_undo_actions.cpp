#include "ui/settings_undo_actions.h"

#include "ui/settings_owner.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoStack>
#include <QWidget>

namespace daytab {

namespace {

// The platform's keys for `standard` and `also`, each once.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard, const QList<QKeySequence>& also)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : also)
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

} // namespace

SettingsUndoActions::SettingsUndoActions(QWidget& window, SettingsOwner& settings) : QObject(&window)
{
    setObjectName(QStringLiteral("SettingsUndoActions"));
    QUndoStack& stack = settings.undoStack();
    //: The menu entry while there is nothing to undo; with a change to
    //: undo it reads "Undo %1".
    //~ menu calendar
    undo_ = stack.createUndoAction(this, tr("Undo"));
    undo_->setObjectName(QStringLiteral("UndoSettings"));
    undo_->setShortcuts(KeysOf(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    //: The menu entry while there is nothing to redo; with a change to
    //: redo it reads "Redo %1".
    //~ menu calendar
    redo_ = stack.createRedoAction(this, tr("Redo"));
    redo_->setObjectName(QStringLiteral("RedoSettings"));
    redo_->setShortcuts(KeysOf(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                    QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    // The stack puts its prefix before the step's name; the languages
    // order the two as they do, after the stack has set its text.
    connect(&stack, &QUndoStack::undoTextChanged, undo_, [this](const QString& step) {
        //: The menu entry that undoes a change, %1 its name:
        //: "Undo Mark 14/02/2026 Non-Working".
        if (!step.isEmpty())
            undo_->setText(tr("Undo %1").arg(step));
    });
    connect(&stack, &QUndoStack::redoTextChanged, redo_, [this](const QString& step) {
        //: The menu entry that does an undone change again, %1 its name:
        //: "Redo Mark 14/02/2026 Non-Working".
        if (!step.isEmpty())
            redo_->setText(tr("Redo %1").arg(step));
    });
    window.addAction(undo_);
    window.addAction(redo_);
}

} // namespace daytab
