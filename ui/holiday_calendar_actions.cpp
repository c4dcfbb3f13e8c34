#include "holiday_calendar_actions.h"

#include "ical/holiday_calendar.h"
#include "model/calendar_state.h"
#include "ui/announcer.h"
#include "ui/import_preview_dialog.h"
#include "ui/message_box.h"
#include "ui/month_view.h"
#include "ui/region_dialog.h"
#include "ui/settings_owner.h"
#include "ui/subscription_actions.h"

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

HolidayCalendarActions::HolidayCalendarActions(QWidget& window, MonthView& grid, SettingsOwner& settings,
                                               SubscriptionActions& subscriptions)
    : QObject(&window), window_(window), grid_(grid), settings_(settings), subscriptions_(subscriptions),
      folder_(QDir::homePath())
{
    setObjectName(QStringLiteral("HolidayCalendarActions"));
    connect(&grid_, &MonthView::menuRequested, this, [this](QPoint pos, bool byKeyboard) {
        showMenu(pos, byKeyboard ? MenuOpening::ByKeyboard : MenuOpening::ByMouse);
    });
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

void HolidayCalendarActions::showMenu(QPoint pos, MenuOpening opening)
{
    QMenu menu(&grid_);
    menu.setObjectName(QStringLiteral("HolidayCalendarMenu"));
    QAction* listAction = menu.addAction(tr("Holiday List…"));
    listAction->setObjectName(QStringLiteral("HolidayList"));
    listAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    menu.addSeparator();
    QAction* importAction = menu.addAction(tr("Import holidays from calendar file…"));
    importAction->setObjectName(QStringLiteral("ImportHolidays"));
    QAction* exportAction = menu.addAction(tr("Export holidays to calendar file…"));
    exportAction->setObjectName(QStringLiteral("ExportHolidays"));
    QAction* subscribeAction = menu.addAction(tr("Subscribe to Calendar…"));
    subscribeAction->setObjectName(QStringLiteral("SubscribeToCalendar"));
    //: Fetches the subscribed calendars again.
    QAction* refreshAction = menu.addAction(tr("Refresh"));
    refreshAction->setObjectName(QStringLiteral("RefreshSubscriptions"));
    refreshAction->setEnabled(!settings_.state().Subscriptions.empty() && !subscriptions_.busy());
    menu.addSeparator();
    QAction* regionAction = menu.addAction(tr("Public Holidays…"));
    regionAction->setObjectName(QStringLiteral("PublicHolidays"));
    if (!moreEntries_.isEmpty()) {
        menu.addSeparator();
        menu.addActions(moreEntries_);
    }
    // Opened from the keyboard, the menu starts on its first entry, as a
    // screen reader then says: the mouse opens it with none.
    if (opening == MenuOpening::ByKeyboard)
        QMetaObject::invokeMethod(&menu, [&menu, listAction] { menu.setActiveAction(listAction); }, Qt::QueuedConnection);
    QAction* chosen = menu.exec(grid_.mapToGlobal(pos));
    if (chosen == listAction)
        emit holidayListChosen();
    else if (chosen == regionAction)
        ChoosePublicHolidays(settings_, window_);
    else if (chosen == importAction)
        chooseImportFile();
    else if (chosen == exportAction)
        chooseExportFile();
    else if (chosen == subscribeAction)
        subscriptions_.subscribe();
    else if (chosen == refreshAction)
        subscriptions_.refreshAll();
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
    settings_.change([&](CalendarState& changed) { import = ApplyHolidayImportPlan(changed, preview.plan()); });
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
