#include "holiday_calendar_actions.h"

#include "ical/holiday_calendar.h"
#include "model/calendar_state.h"
#include "text/message_text.h"
#include "ui/announcer.h"
#include "ui/import_preview_dialog.h"
#include "ui/message_box.h"
#include "ui/month_view_menu.h"
#include "ui/settings_owner.h"
#include "ui/subscription_actions.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace daytab {

HolidayCalendarActions::HolidayCalendarActions(QWidget& window, QWidget& grid, SettingsOwner& settings,
                                               SubscriptionActions& subscriptions, MonthViewMenu& menu)
    : QObject(&window), window_(window), grid_(grid), settings_(settings), subscriptions_(subscriptions),
      folder_(QDir::homePath())
{
    setObjectName(QStringLiteral("HolidayCalendarActions"));
    makeEntries(menu);
    window_.installEventFilter(this);
    window_.setAcceptDrops(true);
    // A text box takes a dropped file's name as text; a calendar file is
    // imported there as anywhere else in the window.
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        if (control->acceptDrops())
            control->installEventFilter(this);
    }
}

bool HolidayCalendarActions::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!DroppedCalendarFile(event).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedCalendarFile(event);
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        importFile(path);
        return true;
    }
    return false;
}

QString HolidayCalendarActions::DroppedCalendarFile(const QEvent* event)
{
    const QMimeData* mime = static_cast<const QDropEvent*>(event)->mimeData();
    if (mime == nullptr || !mime->hasUrls())
        return {};
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".ics"), Qt::CaseInsensitive))
            return url.toLocalFile();
    }
    return {};
}

void HolidayCalendarActions::makeEntries(MonthViewMenu& menu)
{
    const auto entry = [this, &menu](const QString& text, const char* name, auto handler) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        menu.add(MonthViewMenu::Section::CalendarFiles, action);
        return action;
    };
    //~ menu calendar
    entry(tr("Import holidays from calendar file…"), "ImportHolidays", &HolidayCalendarActions::chooseImportFile);
    //~ menu calendar
    entry(tr("Export holidays to calendar file…"), "ExportHolidays", &HolidayCalendarActions::chooseExportFile);
    //~ menu calendar
    entry(tr("Subscribe to Calendar…"), "SubscribeToCalendar", [this] { subscriptions_.subscribe(); });
    //: Fetches the subscribed calendars again.
    //~ menu calendar
    QAction* refresh = entry(tr("Refresh"), "RefreshSubscriptions", [this] { subscriptions_.refreshAll(); });
    connect(&menu.menu(), &QMenu::aboutToShow, refresh, [this, refresh] {
        refresh->setEnabled(!settings_.state().Subscriptions.empty() && !subscriptions_.busy());
    });
}

QString HolidayCalendarActions::askForFile(const QString& title, const QString& name, QFileDialog::AcceptMode mode)
{
    //: The file dialog's filter: keep "(*.ics)" as it is.
    QFileDialog dialog(&window_, title, folder_, tr("iCalendar (*.ics)"));
    dialog.setObjectName(name);
    // Qt's own dialog: the same on every desktop, and one that can be driven.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("ics"));
        //: The name the export dialog offers for the new file; keep ".ics".
        dialog.selectFile(tr("holidays.ics"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void HolidayCalendarActions::chooseImportFile()
{
    const QString path = askForFile(tr("Import holidays from calendar file"), QStringLiteral("ImportHolidaysDialog"),
                                    QFileDialog::AcceptOpen);
    if (!path.isEmpty())
        importFile(path);
}

void HolidayCalendarActions::chooseExportFile()
{
    const QString path = askForFile(tr("Export holidays to calendar file"), QStringLiteral("ExportHolidaysDialog"),
                                    QFileDialog::AcceptSave);
    if (!path.isEmpty())
        exportFile(path);
}

void HolidayCalendarActions::importFile(const QString& path)
{
    folder_ = QFileInfo(path).absolutePath();
    const CalendarState& state = settings_.state();
    ImportPreviewDialog preview(state, path, WindowYearSpan(state.CurrentMonth), &window_, reader_);
    // A dialog takes the application's font, not its parent's.
    preview.setFont(window_.font());
    if (preview.exec() != QDialog::Accepted)
        return;
    HolidayImport import;
    //: Undo's and Redo's name for an import: "Import Holidays from
    //: holidays.ics" (the file's name).
    const QString name = tr("Import Holidays from %1").arg(Isolated(QFileInfo(path).fileName()));
    settings_.change(name, [&](CalendarState& changed) { import = ApplyHolidayImportPlan(changed, preview.plan()); });
    if (import.refused) {
        ShowProblem(window_, import.message);
        return;
    }
    // The work goes on in the month view, told what the import did.
    grid_.setFocus(Qt::OtherFocusReason);
    const int added = static_cast<int>(import.added.size());
    //: Told to a screen reader once an import has added its dates.
    Announcer::Announce(window_, added == 1 ? tr("1 holiday added.") : tr("%Ln holidays added.", nullptr, added));
}

void HolidayCalendarActions::setCalendarReader(ImportPreviewDialog::Reader reader)
{
    reader_ = std::move(reader);
}

void HolidayCalendarActions::exportFile(const QString& path)
{
    folder_ = QFileInfo(path).absolutePath();
    if (const std::optional<QString> problem = ExportHolidayCalendar(settings_.state(), path))
        ShowProblem(window_, *problem);
}

} // namespace daytab
