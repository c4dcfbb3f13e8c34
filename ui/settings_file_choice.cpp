#include "settings_file_choice.h"

#include "ui/month_view_menu.h"
#include "ui/settings_file_actions.h"
#include "ui/user_preferences.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QWidget>

#include <memory>

namespace daytab {

namespace {

constexpr QLatin1StringView kRecentFilesKey("recentSettingsFiles");

} // namespace

SettingsFileChoice::SettingsFileChoice(QWidget& window, SettingsFileActions& files, MonthViewMenu& menu)
    : QObject(&window), window_(window), files_(files),
      //~ menu calendar
      open_(new QAction(tr("Open Settings File…"), this)),
      //~ menu calendar
      saveAs_(new QAction(tr("Save Settings As…"), this)),
      //~ menu calendar
      recent_(new QMenu(tr("Recent Settings Files"), &window))
{
    open_->setObjectName(QStringLiteral("OpenSettingsFile"));
    saveAs_->setObjectName(QStringLiteral("SaveSettingsAs"));
    recent_->setObjectName(QStringLiteral("RecentSettingsFiles"));
    recent_->menuAction()->setObjectName(QStringLiteral("RecentSettingsFiles"));
    connect(open_, &QAction::triggered, this, &SettingsFileChoice::chooseFileToOpen);
    connect(saveAs_, &QAction::triggered, this, &SettingsFileChoice::chooseFileToSaveAs);
    connect(recent_, &QMenu::triggered, this, [this](QAction* chosen) { files_.open(chosen->data().toString()); });
    files_.setFileUsed([this](const QString& path) { remember(path); });
    // The list as it is when the menu opens, without the file in use.
    connect(&menu.menu(), &QMenu::aboutToShow, this, &SettingsFileChoice::showRecentFiles);
    menu.add(MonthViewMenu::Section::SettingsFile, open_);
    menu.add(MonthViewMenu::Section::SettingsFile, recent_->menuAction());
    menu.add(MonthViewMenu::Section::SettingsFile, saveAs_);
}

QString SettingsFileChoice::askForFile(bool saving)
{
    const QFileInfo inUse(files_.file());
    QFileDialog dialog(&window_, saving ? tr("Save Settings As") : tr("Open Settings File"), inUse.absolutePath());
    //: The file dialog's filters: keep "(*.dat)" and "(*)" as they are.
    dialog.setNameFilters({tr("Settings files (*.dat)"), tr("All files (*)")});
    dialog.setObjectName(saving ? QStringLiteral("SaveSettingsAsDialog") : QStringLiteral("OpenSettingsFileDialog"));
    // Qt's own dialog: the same on every desktop, and one that can be driven.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A dialog takes the application's font, not its parent's.
    dialog.setFont(window_.font());
    if (saving) {
        // The dialog asks before a file that is there is replaced.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("dat"));
        dialog.selectFile(inUse.fileName());
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void SettingsFileChoice::chooseFileToOpen()
{
    if (const QString path = askForFile(false); !path.isEmpty())
        files_.open(path);
}

void SettingsFileChoice::chooseFileToSaveAs()
{
    if (const QString path = askForFile(true); !path.isEmpty())
        files_.saveAs(path);
}

QStringList SettingsFileChoice::RecentFiles()
{
    return UserPreferences()->value(kRecentFilesKey).toStringList();
}

void SettingsFileChoice::remember(const QString& path)
{
    if (path.isEmpty())
        return;
    QStringList recent = RecentFiles();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentFiles)
        recent.removeLast();
    const std::unique_ptr<QSettings> preferences = UserPreferences();
    preferences->setValue(kRecentFilesKey, recent);
    preferences->sync();
}

void SettingsFileChoice::showRecentFiles()
{
    recent_->clear();
    const QString inUse = files_.file();
    for (const QString& path : RecentFiles()) {
        if (path == inUse)
            continue;
        // A "&" in a name is shown as it is, not taken for a key.
        QAction* entry = recent_->addAction(QDir::toNativeSeparators(path).replace(u'&', QStringLiteral("&&")));
        entry->setData(path);
    }
    recent_->setEnabled(!recent_->isEmpty());
}

} // namespace daytab
