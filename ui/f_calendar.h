#pragma once

#include "ui/palette.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace daytab {

class CalendarDate;
struct SettingsFileFolders;
struct CalendarState;
class CalculatorAnswer;
class CaptionFrame;
class ClickLabel;
class HolidayCalendarActions;
class SubscriptionActions;
class SettingsFileActions;
class SettingsOwner;
struct CalendarSettings;
class MonthView;
class MonthViewActions;
class MonthViewMenu;

// The program's window: the month view with its navigation, the "Make" frame
// that marks working and non-working days, the working-day calculator and the
// Read / Save / Done buttons.  The window owns the whole calendar state.
class F_Calendar : public QWidget {
    Q_OBJECT

public:
    explicit F_Calendar(QWidget* parent = nullptr);
    ~F_Calendar() override;

    // Shows the window, sets the month view's 700 by 700 coordinate system,
    // sets the start-up state for `today` and draws the month.
    void InitCalendar(CalendarDate today);

    // The dialog "Holidays" (HolidayListDialog), from the month view's menu
    // and Ctrl+L anywhere in the window.
    void OpenHolidayList();
    // Shows d's month with d's cell selected, as a press on the cell does.
    void ShowDate(CalendarDate d);
    // Gives the month view the keyboard focus, with the focus cell on d when
    // d is shown, else where it starts (the selected cell, today, the 1st):
    // where the work goes on after a dialog.
    void FocusMonthView(CalendarDate d);

    // Imports the holidays of the calendar file at `path` as a file dropped
    // on the window would be, once the event loop runs: for a file the
    // program was started with (a file manager's "Open with").
    void ImportAtStart(const QString& path);

    // Event handlers; each control array passes the member's index.
    // Picture2_MouseDown gets the Qt::MouseButton pressed, the modifier keys
    // held (Shift 1, Ctrl 2, Alt 4) and the position in the month view's
    // units; it selects by the position alone.
    void Command1_Click(std::int16_t index);
    // "Done" closes the window (see closeEvent) and, once it is closed, ends
    // the program.
    void Command2_Click(std::int16_t index);
    void Label2_Click(std::int16_t index);
    void Picture2_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void CalculateWorkDays();

    // The month view.  RedrawMonthView is the one way to show a change of
    // the calendar: the settings' owner calls it whenever the settings have
    // changed (SettingsOwner::changed), and the window's own handlers after
    // a change of theirs or of the month grid.  It paints the weekday header and
    // the month anew, with the selection's frame while the selection is on
    // show, tells screen readers what their table now shows and marks the
    // title while the settings differ from the file's.  When the settings
    // have changed since the answer box was last filled, the marker shows the
    // selection's new status and the answer box is worked out again from the
    // start and the count the calculator shows.
    void RedrawMonthView();
    void DrawCell(std::int16_t column, std::int16_t row, const QString& text, PaletteIndex backIndex,
                  PaletteIndex borderIndex, PaletteIndex textIndex);
    void DrawWeekdayHeader();
    void DrawMonth(CalendarDate month);

    CalendarState& calendarState() { return *state_; }
    const CalendarState& calendarState() const { return *state_; }

    // The folders Save and Read look in: the program's own folder and the
    // user's data folder (ProgramSettingsFileFolders(), asked anew for each
    // Save or Read) unless set otherwise.
    SettingsFileFolders fileFolders() const;
    void setFileFolders(const SettingsFileFolders& folders);

    SubscriptionActions& subscriptionActions() { return *subscriptionActions_; }
    // Save, Read and the settings file they take.
    SettingsFileActions& settingsFileActions() { return *fileActions_; }
    // The month view's context menu, which takes the window's menu entries.
    MonthViewMenu& monthViewMenu() { return *menu_; }

    // The settings this window last read with Read or wrote with Save; the
    // start-up defaults before either.  Save merges against them.
    const CalendarSettings& lastSeenSettings() const;
    // Whether the settings differ from lastSeenSettings().
    bool hasUnsavedChanges() const;

protected:
    // Closing the window while the weekend days or holidays differ from the
    // last Save or Read (or from the start-up defaults when neither has been
    // done) first asks whether to save them: Save (the default), Discard or
    // Cancel.  Cancel, and a Save that fails, keep the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    // Which "-->" marker shows: the selection's status, or none.
    enum class Marker { None, WorkingDay, NonWorkingDay };
    void showMarker(Marker marker);
    // The marker of the selected cell's status; a blank cell leaves the
    // marker as it is, unless `blankWorks` has it shown as a working day.
    void showSelectionStatus(bool blankWorks);
    // The three boxes of the calculator: start date, count, answer.
    void setCalculatorTexts(const QString& start, const QString& count, const QString& answer);
    // After a change of the settings: the marker of the selection on show,
    // and the answer to the calculator's start and count.
    void followSettings();
    // "Today": today's month with today selected, and the focus cell there
    // while the month view has the focus.
    void showToday();

    void createCommandButtons();
    void createCalendarPanel();
    void createMakeFrame();
    void createCalculatorFrame();
    void setTabOrderOfControls();

    std::unique_ptr<CalendarState> state_;
    SettingsOwner* settings_;   // every change of the settings, and its Undo and Redo
    std::unique_ptr<SettingsFileActions> fileActions_;   // Save, Read and what the file last held

    std::array<QPushButton*, 3> Command2{};
    QFrame* Picture1 = nullptr;
    std::array<QPushButton*, 4> Command1{};
    QLabel* Label1 = nullptr;
    MonthView* Picture2 = nullptr;   // the grid, its selection, keys and tooltips
    CaptionFrame* Frame1 = nullptr;
    std::array<QLabel*, 2> Label6{};
    std::array<ClickLabel*, 2> Label2{};
    CaptionFrame* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text3 = nullptr;
    MonthViewMenu* menu_ = nullptr;   // the month view's context menu
    HolidayCalendarActions* holidayActions_ = nullptr;
    MonthViewActions* monthViewActions_ = nullptr;   // Today, Week Numbers, Count Working Days…
    SubscriptionActions* subscriptionActions_ = nullptr;   // subscribed calendars and their refreshes
    CalculatorAnswer* calculatorAnswer_ = nullptr;   // Text3 from Text1 and Text2
};

} // namespace daytab
