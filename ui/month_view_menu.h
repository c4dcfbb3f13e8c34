#pragma once

#include "ui/key_help.h"

#include <QObject>
#include <QPoint>

#include <array>

class QAction;
class QEvent;
class QMenu;
class QWidget;

namespace daytab {

struct CalendarState;
class PictureBox;

// The month view's context menu: one QMenu, made once, whose entries are
// QActions made once by the parts of the window that do what they say.  The
// menu opens by the right mouse button on the month view or, while the month
// view has the keyboard focus, by the Menu key or Shift+F10.
//
// Adding an entry, in the file of the part that does the work:
//
//     auto* action = new QAction(tr("Print…"), this);
//     action->setObjectName(QStringLiteral("Print"));        // what tests find it by
//     action->setShortcut(QKeySequence::Print);              // if it has a key
//     connect(action, &QAction::triggered, this, &Printing::print);
//     menu.add(MonthViewMenu::Section::Print, action);       // the one line
//
// The menu shows its entries section by section in the order of `Section`,
// with a line between two sections that have entries, and within a section
// in the order they were added.  A submenu goes in as its menuAction().
// Each entry is also added to the window, so that its key works wherever the
// focus is in the window, the menu shows the key beside the entry, and the
// list of keyboard shortcuts finds it among the window's actions.  An entry
// that may not be used now is disabled by its owner (setEnabled), which may
// look at the moment the menu opens through menu().aboutToShow.
class MonthViewMenu : public QObject {
    Q_OBJECT

public:
    enum class Section {
        Undo,            // undo and redo
        Days,            // today, week numbers, counting working days
        HolidayList,     // the user's list of non-working days
        CalendarFiles,   // .ics files: import, export, subscriptions
        PublicHolidays,  // the region's public holidays
        SettingsFile,    // settings files of the user's choosing
        Print,           // printing and PDF
        Help,            // the list of keyboard shortcuts
    };

    // The menu of `grid`, the month view of `window`, reading the selection
    // from `state` for where the keyboard opens it.  All three must outlive
    // this object, which is a child of `window`.
    MonthViewMenu(QWidget& window, PictureBox& grid, const CalendarState& state);

    // Puts `action` at the end of `section`, and into the window.  The
    // action stays its maker's.
    void add(Section section, QAction* action);

    // The menu itself, for its signals and for tests.
    QMenu& menu() { return *menu_; }

    // Opens the menu at `pos` (in the month view's pixels) and returns once
    // it has closed and the chosen entry has run.  Opened by the keyboard,
    // it starts on its first entry that can be used, which a screen reader
    // then reads; opened by the mouse, on none.
    enum class Opening { ByMouse, ByKeyboard };
    void open(QPoint pos, Opening opening = Opening::ByMouse);

    // The keys that open the menu while the month view has the focus, for
    // the list of keyboard shortcuts.
    static KeyHelp OpeningKeys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the menu opens from the keyboard: the focus cell, else the
    // selected cell, else the middle of the month view.
    QPoint keyboardPosition() const;

    static constexpr std::size_t kSections = static_cast<std::size_t>(Section::Help) + 1;

    QWidget& window_;
    PictureBox& grid_;
    const CalendarState& state_;
    QMenu* menu_;
    // The line that ends each section; a section's entries go before it.
    // Lines around empty sections collapse, and the last is never shown.
    std::array<QAction*, kSections> ends_{};
};

} // namespace daytab
