#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;

namespace daytab {

class SettingsOwner;
struct RegionCalendar;
struct RegionInfo;

// "Public Holidays": the choice of the region whose public holidays count
// besides the user's own list.  A searchable list of the built-in regions
// ("None" first), each shown by its country's and its own name in the
// user's language where the data has it (else in its own language, else in
// English) and its code, sorted by that name; for the one chosen, the years
// with data, its holidays in the year on display and its weekend days, with
// "Count its bank holidays too", "Count its optional days off too" and "Use
// its weekend days too".
class RegionDialog : public QDialog {
    Q_OBJECT

public:
    // Opens on `current` (none when it is none), previewing `year`.
    RegionDialog(const RegionCalendar& current, int year, QWidget* parent = nullptr);
    ~RegionDialog() override;

    // The region chosen, none for "None".
    const RegionCalendar& region() const { return *chosen_; }
    // Whether the region's weekend days are to replace the window's.
    bool useWeekendDays() const;

    // How the list shows a region: "Germany (DE)", "Germany – Bavaria
    // (DE-BY)", named in the user's language where the data has it.
    static QString DisplayName(const RegionInfo& info);

private:
    void filter(const QString& text);
    void showChosen();
    // Announces the lines that describe the choice, once for each choice.
    void tellChoice();

    int year_;
    std::unique_ptr<RegionCalendar> chosen_;
    std::string told_;   // the code whose lines were last announced
    std::vector<QListWidgetItem*> items_;   // every row, "None" first, shown or not
    QLineEdit* search_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* years_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* previewTitle_ = nullptr;
    QTreeWidget* preview_ = nullptr;
    QCheckBox* bankHolidays_ = nullptr;
    QCheckBox* optionalDays_ = nullptr;
    QLabel* weekend_ = nullptr;
    QCheckBox* useWeekend_ = nullptr;
};

// The grid's "Public Holidays…": runs the dialog over `window` and, on OK,
// sets the region (and the weekend days, when asked) in the settings that
// `settings` owns, unsaved until Save.  Returns whether anything changed.
bool ChoosePublicHolidays(SettingsOwner& settings, QWidget& window);
// The menu entry "Public Holidays…" that runs ChoosePublicHolidays; a child of
// `window`.
QAction* MakePublicHolidaysAction(SettingsOwner& settings, QWidget& window);

} // namespace daytab
