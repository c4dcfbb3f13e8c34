#pragma once

// moc need not read the model's headers (and cannot read <chrono>).
#ifndef Q_MOC_RUN
#include "ical/holiday_calendar.h"
#endif

#include <QDialog>
#include <QFutureWatcher>

#include <functional>
#include <map>
#include <optional>
#include <utility>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace daytab {

struct CalendarState;

// What a calendar file's import would do, shown before it is done: the years
// (From and To), the dates those years give, how many are new, already
// listed, on weekend days or outside the years, and the room left in the
// holiday list.  Import is enabled only while the dates fit, and the reason
// is shown while they do not; Cancel closes the dialog.  The file is read
// once, and its dates worked out on a worker thread, with a progress bar, for
// each span of years not worked out before; the holiday list is never
// touched.  The dialog is
// accepted with Import; plan() then holds what to add, worked out once for
// the preview and the import alike.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT

public:
    // How the dates are worked out: ReadHolidayCalendarApart, or a stand-in
    // in tests.  Called on the worker thread.
    using Reader = HolidayCalendarReader;

    ImportPreviewDialog(const CalendarState& state, const QString& path, YearSpan span, QWidget* parent,
                        Reader reader = ReadHolidayCalendarApart);
    // Stops the reading and waits for the worker.
    ~ImportPreviewDialog() override;

    // The years shown.
    YearSpan span() const;
    // The dates of the last reading; empty until one has given dates.
    const HolidayCalendarDates& dates() const { return dates_; }
    // The plan shown for them (PlanHolidayImport), which Import applies.
    const HolidayImportPlan& plan() const { return plan_; }
    // Whether the dates of the years shown are still being worked out (and
    // not shown yet).
    bool busy() const { return busy_; }

signals:
    // A reading has ended and its outcome is shown.
    void previewShown();

protected:
    void reject() override;

private:
    // What the worker gives: the file's bytes (or why they cannot be read)
    // and the dates of the years.
    struct Reading {
        std::optional<QByteArray> bytes;
        QString fileProblem;
        HolidayCalendarContent content;
    };

    void startReading();
    void readingFinished();
    void showReading(const HolidayCalendarContent& content, const QString& fileProblem);
    void showProblem(const QString& text);
    void showPlan();

    const CalendarState& state_;
    QString path_;
    Reader reader_;
    std::optional<QByteArray> bytes_;   // the file, once read
    // What each span of years gave, so that going back to one shows it at
    // once.
    std::map<std::pair<int, int>, HolidayCalendarContent> readings_;
    HolidayCalendarDates dates_;
    HolidayImportPlan plan_;
    QFutureWatcher<Reading> watcher_;
    bool again_ = false;   // the years changed while reading: read once more
    bool busy_ = false;

    QSpinBox* from_ = nullptr;
    QSpinBox* to_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* room_ = nullptr;
    QLabel* reason_ = nullptr;
    QPushButton* import_ = nullptr;
};

} // namespace daytab
