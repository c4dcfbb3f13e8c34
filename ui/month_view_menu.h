#pragma once

#include <QObject>
#include <QPoint>

#include <array>

class QAction;
class QMenu;
class QWidget;

namespace daytab {

// The month view's context menu: one QMenu, made once, whose entries are
// QActions made once by the parts of the window that do what they say.  The
// window opens it where the month view asks for it (by the right mouse
// button, or the Menu key or Shift+F10 while the view has the focus).
//
// Adding an entry, in the file of the part that does the work:
//
//     //~ menu calendar                                      // for the translation check
//     auto* action = new QAction(tr("Print…"), this);
//     action->setObjectName(QStringLiteral("Print"));        // what tests find it by
//     action->setShortcut(QKeySequence::Print);              // if it has a key
//     connect(action, &QAction::triggered, this, &Printing::print);
//     menu.add(MonthViewMenu::Section::Print, action);       // the one line
//
// The menu shows its entries section by section in the order of `Section`,
// with a line between two sections that have entries, and within a section
// in the order they were added.  A submenu goes in as its menuAction().
// The "//~ menu calendar" line before the entry's text lets the translation
// check fail when two entries read the same in a language.
// Each entry is also added to the window, so that its key works wherever the
// focus is in the window, the menu shows the key beside the entry, and the
// list of keyboard shortcuts finds it among the window's actions.  An entry
// that may not be used now is disabled by its owner (setEnabled), which may
// look at the moment the menu opens through menu().aboutToShow.
//
// An entry runs while the menu handles the click or the key that chose it,
// the menu already closed; a test that clicks an entry from a timer's slot
// lets that slot return first (see ClickMenuEntry in the tests).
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

    // The menu of `grid`, the month view of `window`; both must outlive this
    // object, which is a child of `window`.
    MonthViewMenu(QWidget& window, QWidget& grid);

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

private:
    static constexpr std::size_t kSections = static_cast<std::size_t>(Section::Help) + 1;

    QWidget& window_;
    QWidget& grid_;
    QMenu* menu_;
    // The line that ends each section; a section's entries go before it.
    // Lines around empty sections collapse, and the last is never shown.
    std::array<QAction*, kSections> ends_{};
};

} // namespace daytab
