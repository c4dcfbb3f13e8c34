#pragma once

#include "ui/import_preview_dialog.h"

#include <QFileDialog>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QEvent;

namespace daytab {

class MonthView;
class SettingsOwner;
class SubscriptionActions;

// Calendar files in the window.  The month view has a context menu with
// "Import holidays from calendar file..." and "Export holidays to calendar
// file...", opened by the mouse or, while the month view has the focus, by
// the Menu key or Shift+F10; each entry asks for the file with a file
// dialog.  An .ics file dropped on the window is imported.  Nothing of this
// changes the window's layout.
class HolidayCalendarActions : public QObject {
    Q_OBJECT

public:
    // Hooks the menu onto `grid`, the month view of `window`, and drops onto
    // the window and the controls it has by then.  Imports and the menu's
    // "Public Holidays…" change the settings that `settings` owns; the
    // menu's subscription entries go to `subscriptions`.  The object is a
    // child of the window.
    HolidayCalendarActions(QWidget& window, MonthView& grid, SettingsOwner& settings,
                           SubscriptionActions& subscriptions);

    // Opens the context menu at `pos` (in the month view's pixels) and runs
    // the chosen entry once the menu has closed.  Opened by the keyboard, it
    // starts on its first entry, which a screen reader then reads; opened by
    // the mouse, on none.
    enum class MenuOpening { ByMouse, ByKeyboard };
    void showMenu(QPoint pos, MenuOpening opening = MenuOpening::ByMouse);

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

    // Entries the menu shows after its own: other features' actions, each
    // run by its own triggered().
    void addMenuEntries(const QList<QAction*>& actions) { moreEntries_ += actions; }

signals:
    // The menu's "Holiday List…" was chosen.
    void holidayListChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs Qt's own file dialog for a calendar file, in the folder of the
    // last file chosen; the file chosen, or "" when the dialog is cancelled.
    QString askForFile(const QString& title, const QString& name, QFileDialog::AcceptMode mode);
    // The local .ics file among dropped URLs, or "" when there is none.
    static QString DroppedCalendarFile(const QEvent* event);

    QWidget& window_;
    MonthView& grid_;
    SettingsOwner& settings_;
    SubscriptionActions& subscriptions_;
    QString folder_;   // where the file dialogs open: the folder of the last file chosen
    ImportPreviewDialog::Reader reader_ = ReadHolidayCalendarApart;
    QList<QAction*> moreEntries_;
};

} // namespace daytab
