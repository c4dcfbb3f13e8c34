#include "import_preview_dialog.h"

#include "ui/announcer.h"
#include "ui/standard_buttons.h"

#include "model/calendar_state.h"
#include "storage/safe_file.h"
#include "text/date_text.h"
#include "text/iso_date.h"
#include "text/message_text.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace daytab {

namespace {

// The most dates listed; a file that gives more cannot be imported anyway.
constexpr int kMostListed = 1000;

// The progress bar's steps.
constexpr int kProgressSteps = 1000;

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const CalendarState& state, const QString& path, YearSpan span,
                                         QWidget* parent, Reader reader)
    : QDialog(parent), state_(state), path_(path), reader_(std::move(reader))
{
    setObjectName(QStringLiteral("ImportPreviewDialog"));
    setWindowTitle(tr("Import holidays"));
    setModal(true);

    auto* file = new QLabel(tr("Calendar file: %1").arg(IsolatedPath(QFileInfo(path).fileName())), this);
    file->setToolTip(QDir::toNativeSeparators(path));

    from_ = new QSpinBox(this);
    from_->setObjectName(QStringLiteral("FromYear"));
    to_ = new QSpinBox(this);
    to_->setObjectName(QStringLiteral("ToYear"));
    for (QSpinBox* box : {from_, to_}) {
        box->setRange(kFirstYear, kLastYear);
        // A year is read once it is typed in full (Enter, or leaving the box).
        box->setKeyboardTracking(false);
    }
    from_->setValue(span.first);
    to_->setValue(span.last);
    auto* years = new QHBoxLayout;
    //: Stands before the first year whose dates are imported (a number box).
    auto* fromLabel = new QLabel(tr("From"), this);
    fromLabel->setBuddy(from_);
    //: Stands before the last year whose dates are imported (a number box).
    auto* toLabel = new QLabel(tr("To"), this);
    toLabel->setBuddy(to_);
    years->addWidget(fromLabel);
    years->addWidget(from_);
    years->addWidget(toLabel);
    years->addWidget(to_);
    years->addStretch();

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ReadingProgress"));
    progress_->setRange(0, kProgressSteps);
    //: What a screen reader says for the progress bar of the import's preview.
    progress_->setAccessibleName(tr("Reading the calendar file"));
    // Its place is kept while it is hidden: the dialog does not jump.
    QSizePolicy keep = progress_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(keep);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("PreviewDates"));
    //: What a screen reader says for the list of the dates the file gives.
    list_->setAccessibleName(tr("Dates in the file"));
    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("PreviewCounts"));
    counts_->setWordWrap(true);
    room_ = new QLabel(this);
    room_->setObjectName(QStringLiteral("PreviewRoom"));
    reason_ = new QLabel(this);
    reason_->setObjectName(QStringLiteral("PreviewReason"));
    reason_->setWordWrap(true);
    reason_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    //: Button: adds the dates shown to the holiday list.
    import_ = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    import_->setObjectName(QStringLiteral("ImportButton"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    UseOwnButtonTexts(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ImportPreviewDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addLayout(years);
    layout->addWidget(progress_);
    layout->addWidget(list_, 1);
    layout->addWidget(counts_);
    layout->addWidget(room_);
    layout->addWidget(reason_);
    layout->addWidget(buttons);
    resize(480, 420);

    connect(from_, &QSpinBox::valueChanged, this, [this](int year) {
        if (to_->value() < year)
            to_->setValue(year);   // reads again itself
        else
            startReading();
    });
    connect(to_, &QSpinBox::valueChanged, this, [this](int year) {
        if (from_->value() > year)
            from_->setValue(year);
        else
            startReading();
    });
    connect(&watcher_, &QFutureWatcher<Reading>::progressValueChanged, progress_, &QProgressBar::setValue);
    connect(&watcher_, &QFutureWatcher<Reading>::finished, this, &ImportPreviewDialog::readingFinished);
    startReading();
}

ImportPreviewDialog::~ImportPreviewDialog()
{
    watcher_.cancel();
    watcher_.waitForFinished();
}

YearSpan ImportPreviewDialog::span() const
{
    return {from_->value(), to_->value()};
}

void ImportPreviewDialog::reject()
{
    watcher_.cancel();
    QDialog::reject();
}

void ImportPreviewDialog::startReading()
{
    busy_ = true;
    import_->setEnabled(false);
    progress_->setValue(0);
    progress_->show();
    list_->setEnabled(false);
    reason_->hide();
    if (watcher_.isRunning()) {
        // Once the reading under way has stopped.
        again_ = true;
        watcher_.cancel();
        return;
    }
    again_ = false;
    if (const auto known = readings_.find({span().first, span().last}); known != readings_.end() && bytes_) {
        showReading(known->second, {});
        return;
    }
    const QString path = path_;
    const std::optional<QByteArray> bytes = bytes_;
    const YearSpan span = this->span();
    const Reader reader = reader_;
    watcher_.setFuture(QtConcurrent::run([path, bytes, span, reader](QPromise<Reading>& promise) {
        Reading reading;
        reading.bytes = bytes;
        if (!reading.bytes) {
            std::variant<QByteArray, QString> read = ReadFileSafely(path, kHolidayCalendarReadLimit);
            if (auto* problem = std::get_if<QString>(&read)) {
                reading.fileProblem = *problem;
                promise.addResult(std::move(reading));
                return;
            }
            reading.bytes = std::get<QByteArray>(std::move(read));
        }
        promise.setProgressRange(0, kProgressSteps);
        reading.content = reader(*reading.bytes, span, [&promise](std::int64_t done, std::int64_t total) {
            if (total > 0)
                promise.setProgressValue(static_cast<int>(done * kProgressSteps / total));
            return !promise.isCanceled();
        });
        promise.addResult(std::move(reading));
    }));
}

void ImportPreviewDialog::readingFinished()
{
    if (again_) {
        startReading();
        return;
    }
    if (watcher_.isCanceled() || watcher_.future().resultCount() == 0)
        return;   // the dialog is closing
    const Reading reading = watcher_.result();
    bytes_ = reading.bytes;
    if (reading.fileProblem.isEmpty())
        readings_[{span().first, span().last}] = reading.content;
    showReading(reading.content, reading.fileProblem);
}

void ImportPreviewDialog::showReading(const HolidayCalendarContent& content, const QString& fileProblem)
{
    progress_->hide();
    dates_ = {};
    plan_ = {};
    if (!fileProblem.isEmpty()) {
        showProblem(fileProblem);
    } else if (const auto* problem = std::get_if<HolidayCalendarProblem>(&content)) {
        showProblem(DescribeHolidayCalendarProblem(*problem));
    } else {
        dates_ = std::get<HolidayCalendarDates>(content);
        plan_ = PlanHolidayImport(state_, dates_, kMostListed);
        showPlan();
    }
    busy_ = false;
    // What changed on screen, as a sighted user reads it there.
    QStringList told;
    for (const QLabel* line : {counts_, room_, reason_})
        if (!line->isHidden() && !line->text().isEmpty())
            told.append(line->text());
    Announcer::Announce(*this, told.join(QLatin1Char('\n')));
    emit previewShown();
}

void ImportPreviewDialog::showProblem(const QString& text)
{
    list_->clear();
    counts_->clear();
    room_->clear();
    reason_->setText(text);
    reason_->show();
    import_->setEnabled(false);
}

void ImportPreviewDialog::showPlan()
{
    const HolidayImportPlan& plan = plan_;
    // The holidays, and apart from them the working days (the make-up
    // working days of a Chinese holiday calendar), in date order.
    const HolidayCalendarDates& dates = plan.holidays;
    list_->clear();
    list_->setEnabled(true);
    const QLocale locale;
    for (const ListedImportDay& day : plan.listed) {
        const CalendarDate d = day.date;
        char iso[kIsoDateLength];
        WriteIsoDate(d, iso);
        QString item = QStringLiteral("%1  %2").arg(QLatin1StringView(iso, kIsoDateLength),
                                                   LocaleWeekdayName(d.weekday(), QLocale::ShortFormat, locale));
        if (!day.name.isEmpty())
            item += QStringLiteral("  ") + day.name;
        if (day.working)
            //: In the import's list of dates, after a date that the file
            //: gives as a working day (a make-up working day), not a holiday.
            item += QStringLiteral("  ") + tr("(working day)");
        list_->addItem(item);
    }
    // Counts in the locale's digits, as the sentences around them.
    const auto count = [&locale](auto n) { return locale.toString(static_cast<qlonglong>(n)); };
    const std::int64_t total = dates.dateCount + plan.workingDates;
    if (total > static_cast<std::int64_t>(plan.listed.size()))
        list_->addItem(tr("… and %1 more").arg(count(total - static_cast<std::int64_t>(plan.listed.size()))));

    QStringList counts;
    counts << tr("New: %1, already listed: %2, on weekend days: %3, outside %4: %5")
                  .arg(count(plan.fresh))
                  .arg(count(plan.alreadyListed))
                  .arg(count(plan.freshOnWeekends))
                  .arg(YearSpanText(dates.span))
                  .arg(count(dates.outsideDates));
    if (plan.workingDates > 0)
        //: In the import's preview: the dates the file gives as working days
        //: (make-up working days), which go into the list of working days.
        counts << tr("Working days: %1, new: %2").arg(count(plan.workingDates)).arg(count(plan.freshWorkingDates));
    counts << DescribeSkipped(dates, false);
    counts_->setText(counts.join(QLatin1Char('\n')));
    QString room = tr("Room left in the holiday list: %1 of %2.").arg(count(plan.room)).arg(count(state_.HolidayCapacity));
    if (plan.workingDates > 0)
        room += u'\n' + tr("Room left in the list of working days: %1 of %2.").arg(count(plan.workingRoom)).arg(count(kWorkingDateCapacity));
    room_->setText(room);

    // The counts and the room are shown above: the reason adds only the
    // years' counts and what can help.
    QString reason;
    if (!plan.fits)
        reason = plan.byYear.isEmpty() ? plan.advice : plan.byYear + u'\n' + plan.advice;
    else if (dates.dateCount == 0)
        reason = DescribeNothingToImport(dates);
    else if (plan.fresh == 0 && plan.freshWorkingDates == 0)
        reason = tr("Every one of these dates is listed already.");
    reason_->setText(reason);
    reason_->setVisible(!reason.isEmpty());
    import_->setEnabled(reason.isEmpty());
}

} // namespace daytab
