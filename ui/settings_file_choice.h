#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

namespace daytab {

class MonthViewMenu;
class SettingsFileActions;

// A settings file of the user's choosing, for a team that shares one: the
// month view's menu entries "Open Settings File…" and "Save Settings As…",
// each asking for the file with Qt's own file dialog, and "Recent Settings
// Files", the files the window took up before (the one in use left out),
// newest first.  That list is kept per user with QSettings
// ($XDG_CONFIG_HOME/daytab/daytab.conf), never in a settings file, and
// listed anew each time the menu opens.  The entries are made once; the
// object is a child of the window.
class SettingsFileChoice : public QObject {
    Q_OBJECT

public:
    // For `window`, whose Save and Read are `files`; the entries go into
    // `menu`.
    SettingsFileChoice(QWidget& window, SettingsFileActions& files, MonthViewMenu& menu);

    // The file dialogs, then SettingsFileActions::open and saveAs; nothing
    // happens when a dialog is cancelled.
    void chooseFileToOpen();
    void chooseFileToSaveAs();

    // The files taken up before, newest first, as QSettings keeps them.
    static QStringList RecentFiles();
    // How many the list keeps.
    static constexpr int kRecentFiles = 8;

private:
    // Qt's own file dialog for a settings file, in the folder of the file in
    // use; the file chosen, or "" when the dialog is cancelled.
    QString askForFile(bool saving);
    // Puts `path` first in the list kept with QSettings.
    void remember(const QString& path);
    // The submenu's entries from the list, without the file in use.
    void showRecentFiles();

    QWidget& window_;
    SettingsFileActions& files_;
    QAction* open_;
    QAction* saveAs_;
    QMenu* recent_;
};

} // namespace daytab
