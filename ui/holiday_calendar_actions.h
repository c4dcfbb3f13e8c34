#pragma once

#include "ui/import_preview_dialog.h"

#include <QFileDialog>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QEvent;

namespace daytab {

class MonthViewMenu;
class SettingsOwner;
class SubscriptionActions;

// Calendar files in the window.  The month view's menu has "Import holidays
// from calendar file..." and "Export holidays to calendar file...", each of
// which asks for the file with a file dialog, and the subscriptions'
// "Subscribe to Calendar..." and "Refresh".  An .ics file dropped on the
// window is imported.  Nothing of this changes the window's layout.
class HolidayCalendarActions : public QObject {
    Q_OBJECT

public:
    // Puts the entries into `menu`, the month view's menu of `window`, and
    // hooks drops onto the window and the controls it has by then.  Imports
    // change the settings that `settings` owns; the subscription entries go
    // to `subscriptions`.  The object is a child of the window.
    HolidayCalendarActions(QWidget& window, QWidget& grid, SettingsOwner& settings, SubscriptionActions& subscriptions,
                           MonthViewMenu& menu);

    // Entries the menu shows at its end, after a separator: actions made
    // once elsewhere.
    void addEntries(const QList<QAction*>& actions) { entries_ += actions; }

    // Asks for a file to import (or to export to) and imports (exports) it;
    // nothing happens when the dialog is cancelled.
    void chooseImportFile();
    void chooseExportFile();

    // Imports the file's holidays through the preview (ImportPreviewDialog),
    // which starts with the shown year and the next: Import there adds the
    // dates and redraws the month view, Cancel changes nothing.  This is the
    // one way into the window for a calendar file, from the menu, a drop or
    // the command line.
    void importFile(const QString& path);
    // How the preview works out the dates; ReadHolidayCalendarApart unless a test
    // sets another.
    void setCalendarReader(ImportPreviewDialog::Reader reader);
    // Writes the holiday list to the file; shows a message only when that
    // fails.
    void exportFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu's entries, each made once.
    void makeEntries(MonthViewMenu& menu);
    // Runs Qt's own file dialog for a calendar file, in the folder of the
    // last file chosen; the file chosen, or "" when the dialog is cancelled.
    QString askForFile(const QString& title, const QString& name, QFileDialog::AcceptMode mode);
    // The local .ics file among dropped URLs, or "" when there is none.
    static QString DroppedCalendarFile(const QEvent* event);

    QWidget& window_;
    QWidget& grid_;
    SettingsOwner& settings_;
    SubscriptionActions& subscriptions_;
    QList<QAction*> entries_;
    QString folder_;   // where the file dialogs open: the folder of the last file chosen
    ImportPreviewDialog::Reader reader_ = ReadHolidayCalendarApart;
};

} // namespace daytab
