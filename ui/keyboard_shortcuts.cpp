/*
 * Shows the window's keys and the month view's keys in a modal dialog, opened from a menu entry
 * that has a key itself. The entry's handler builds a new dialog each time, and its constructor
 * gathers the lines, so shortcuts changed in between appear at the next opening. Window keys are
 * read from the actions attached to the window, while the month view supplies its own lines. Both
 * reach the tree as KeyHelp lines under a group title.
 */
#include "keyboard_shortcuts.h"

#include "ui/month_view_keys.h"
#include "ui/month_view_menu.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace daytab {

namespace {

// A caption as the list shows it: without the marks of its mnemonic.
QString PlainCaption(QString text)
{
    // "保存(&S)": the bracketed letter goes with its mark.
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^&]\\)"));
    // This has to come before the plain marks are taken out; otherwise "保存(&S)" would end as
    // "保存(S)".
    text.remove(bracketed);
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    // Each mark gives way to the character after it, so "Save &As" becomes "Save As" and a doubled
    // "&&" leaves one "&".
    return text.replace(mark, QStringLiteral("\\1"));
}

void AddGroup(QTreeWidget& list, const QString& title, const QList<KeyHelp>& lines)
{
    auto* group = new QTreeWidgetItem(&list, {title});
    group->setFirstColumnSpanned(true);
    // Enabled but not selectable: a title is no line to pick.
    group->setFlags(Qt::ItemIsEnabled);
    QFont bold = list.font();
    bold.setBold(true);
    group->setFont(0, bold);
    for (const KeyHelp& line : lines)
        new QTreeWidgetItem(group, {line.keys, line.what});
}

} // namespace

KeyboardShortcutsDialog::KeyboardShortcutsDialog(QWidget& window)
    : QDialog(&window), list_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("KeyboardShortcutsDialog"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    // A dialog takes the application's font, not its parent's.
    setFont(window.font());
    list_->setObjectName(QStringLiteral("KeyboardShortcutsList"));
    list_->setAccessibleName(tr("Keyboard Shortcuts"));
    //: The columns of the list of keyboard shortcuts.
    list_->setHeaderLabels({tr("Key"), tr("What it does")});
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AddGroup(*list_, tr("Anywhere in the window"), WindowKeys(window));
    AddGroup(*list_, tr("In the month view, while it has the focus"), MonthViewKeys());
    // The user cannot open groups here, so they are opened now, before the columns are fitted to
    // the lines inside them.
    list_->expandAll();
    list_->resizeColumnToContents(0);
    list_->resizeColumnToContents(1);
    const int columns = list_->header()->sectionSize(0) + list_->header()->sectionSize(1);
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    // Starts on the first key, not on the group's title; with no window keys child(0) is null and
    // no line becomes current.
    list_->setCurrentItem(list_->topLevelItem(0)->child(0));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    // Wide enough for the longest line, as far as the screen allows.
    const int wanted = columns + 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width() +
                       layout->contentsMargins().left() + layout->contentsMargins().right();
    // The width stops at 900: a wanted 1040 gives 900, while 640 stays 640.
    resize(std::min(wanted, 900), 420);
}

// Actions without a shortcut are left out, and one with several gets a single line naming them
// all.
QList<KeyHelp> KeyboardShortcutsDialog::WindowKeys(const QWidget& window)
{
    QList<KeyHelp> lines;
    for (const QAction* action : window.actions())
        if (!action->shortcuts().isEmpty())
            lines.append({KeyNames(action->shortcuts()), PlainCaption(action->text())});
    return lines;
}

QList<KeyHelp> KeyboardShortcutsDialog::MonthViewKeys()
{
    return daytab::MonthViewKeys::Help();
}

// The window owns this object, which owns the action, so both go when the window does.
KeyboardShortcuts::KeyboardShortcuts(QWidget& window, MonthViewMenu& menu) : QObject(&window), window_(window)
{
    //: The menu entry that lists every key of the window.
    //~ menu calendar
    auto* action = new QAction(tr("Keyboard Shortcuts"), this);
    action->setObjectName(QStringLiteral("KeyboardShortcuts"));
    action->setShortcut(QKeySequence::HelpContents);
    connect(action, &QAction::triggered, this, &KeyboardShortcuts::show);
    menu.add(MonthViewMenu::Section::Help, action);
}

void KeyboardShortcuts::show()
{
    // Lives on the stack: exec() returns only after closing, and the dialog is destroyed then.
    KeyboardShortcutsDialog dialog(window_);
    dialog.exec();
}

} // namespace daytab
