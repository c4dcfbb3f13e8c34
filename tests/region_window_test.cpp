// The region's public holidays in the window: the "Public Holidays…" dialog
// from the month view's context menu, the shading, tooltips and screen
// reader's descriptions of the region's days, the calculator across them,
// marking them, and Save and Read.

#include "settings_file.h"
#include "gui_helpers.h"
#include "month_grid_geometry.h"
#include "region_data.h"
#include "region_dialog.h"
#include "test_printers.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>

namespace daytab {

namespace {

class RegionWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        open(Ymd(2027, 3, 15));
        window->setFileFolders(SettingsFileFolders{folder.path(), folder.path()});
    }

    // Opens "Public Holidays…" from the month view's context menu, right-
    // clicked as the window system delivers it, and runs `inDialog` on the
    // dialog once it shows (a dialog left open is rejected, so that a test
    // never hangs).
    void choosePublicHolidays(const std::function<void(RegionDialog&)>& inDialog)
    {
        bool menuDone = false, dialogDone = false;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && !menuDone) {
                QAction* action = MenuEntry(*menu, QStringLiteral("PublicHolidays"));
                ASSERT_NE(action, nullptr);
                EXPECT_EQ(action->text(), QStringLiteral("Public Holidays…"));
                menuDone = true;
                ClickMenuEntry(*menu, *action);
            } else if (auto* dialog = qobject_cast<RegionDialog*>(QApplication::activeModalWidget())) {
                if (!dialogDone) {
                    dialogDone = true;
                    inDialog(*dialog);
                }
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        timer.start();
        const QPoint at = picture()->mapTo(window.get(), cellCentre(4, 3));
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        timer.stop();
        EXPECT_TRUE(menuDone && dialogDone);
    }

    // In the dialog: searches for `text`, checks the row found, and presses OK.
    static void searchAndAccept(RegionDialog& dialog, const QString& text, const QString& code)
    {
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("RegionSearch"));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("RegionList"));
        ASSERT_TRUE(search && list);
        QTest::keyClicks(search, text);
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toString(), code);
        accept(dialog);
    }
    static void accept(RegionDialog& dialog)
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("RegionButtons"));
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    GridCell cellOf(CalendarDate d) const
    {
        const std::optional<GridCell> cell = MonthGridGeometry(*picture(), state()).cellOf(d);
        EXPECT_TRUE(cell.has_value());
        return cell.value_or(GridCell{});
    }
    // What the tooltip the month view shows over d's cell says of the day,
    // without its week; "" for nothing more.
    QString toolTipOf(CalendarDate d) const { return DayLine(WindowTest::toolTipOf(d)); }
    QString accessibleDescriptionOf(CalendarDate d) const
    {
        const GridCell cell = cellOf(d);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(picture());
        return table->tableInterface()->cellAt(cell.row - 2, cell.column - 1)->text(QAccessible::Description);
    }
    void ask(const QString& start, const QString& count) const
    {
        text(1)->setText(start);
        text(2)->setText(count);
        QTest::keyClick(text(2), Qt::Key_Return);
    }

    // What the settings file holds now.
    QByteArray saved() const
    {
        QFile file(BuildSettingsFilePath(folder.path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(RegionWindowTest, BavariaShadesEasterMondayNamesItAndTheCalculatorSkipsIt)
{
    const CalendarDate easterMonday = Ymd(2027, 3, 29), goodFriday = Ymd(2027, 3, 26);
    EXPECT_EQ(shadeOf(easterMonday), kWhite);
    EXPECT_EQ(toolTipOf(easterMonday), QString());

    choosePublicHolidays([](RegionDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("RegionList"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("None"));
        EXPECT_EQ(list->currentItem(), list->item(0));
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("RegionSearch"));
        QTest::keyClicks(search, QStringLiteral("bavaria"));
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Germany – Bavaria (DE-BY)"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("RegionYears"))->text(),
                  QStringLiteral("Years with data: 1990–2060"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("RegionWeekend"))->text(),
                  QStringLiteral("Its weekend days: Saturday and Sunday"));
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("UseRegionWeekend"))->isChecked());
        EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("RegionNote"))->text().isEmpty());
        // The year on display's holidays, with their names.
        auto* preview = dialog.findChild<QTreeWidget*>(QStringLiteral("RegionPreview"));
        ASSERT_NE(preview, nullptr);
        QStringList names;
        for (int i = 0; i < preview->topLevelItemCount(); ++i)
            names.append(preview->topLevelItem(i)->text(1));
        EXPECT_TRUE(names.contains(QStringLiteral("Easter Monday"))) << names.join(u',').toStdString();
        // Each day with its weekday and its date in the locale's short form.
        ASSERT_GT(preview->topLevelItemCount(), 0);
        EXPECT_EQ(preview->topLevelItem(0)->text(0), QStringLiteral("Fri 1/1/2027"));
        EXPECT_TRUE(names.contains(QStringLiteral("Corpus Christi")));
        // Twelve public holidays, and the two bank holidays, which do not
        // count unless chosen.
        EXPECT_EQ(names.size(), 14);
        EXPECT_TRUE(names.contains(QStringLiteral("Christmas Eve (bank holiday)")));
        accept(dialog);
    });
    ASSERT_EQ(state().Region.code, "DE-BY");
    EXPECT_EQ(state().HolidayCount, 0);   // the list stays the user's own
    EXPECT_EQ(saved(), "(no file)");      // unsaved until Save

    EXPECT_EQ(shadeOf(easterMonday), kLightGrey);
    EXPECT_EQ(shadeOf(goodFriday), kLightGrey);
    EXPECT_EQ(shadeOf(Ymd(2027, 3, 30)), kWhite);
    const QString said = QStringLiteral("Monday, March 29, 2027: Easter Monday (public holiday, DE-BY)");
    EXPECT_EQ(toolTipOf(easterMonday), said);
    // A reader hears the date as the cell's name, and not again after it.
    EXPECT_EQ(accessibleDescriptionOf(easterMonday), QStringLiteral("non-working day; Easter Monday (public holiday, DE-BY)"));
    EXPECT_EQ(toolTipOf(Ymd(2027, 3, 30)), QString());

    // Thursday before Easter plus one: past Good Friday, the weekend and
    // Easter Monday.
    ask(QStringLiteral("3/25/2027"), QStringLiteral("1"));
    EXPECT_EQ(text(3)->text(), QStringLiteral("3/30/2027"));
    EXPECT_EQ(text(3)->toolTip(), QString());

    // Save, then None: white again; Read brings the region back.
    QTest::mouseClick(control<QPushButton>("Command2_1"), Qt::LeftButton);
    EXPECT_TRUE(saved().endsWith("--- Holidays ----------\r\n0\r\n--- Region ----------\r\nDE-BY\r\n")) << saved().toStdString();
    choosePublicHolidays([](RegionDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("RegionList"));
        EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("DE-BY"));
        list->setCurrentRow(0);
        const QLabel* note = dialog.findChild<QLabel*>(QStringLiteral("RegionNote"));
        EXPECT_EQ(note->text(), QStringLiteral("No public holidays are counted; only the weekend days and your own "
                                               "list."));
        EXPECT_FALSE(note->isHidden());
        EXPECT_TRUE(dialog.findChild<QTreeWidget*>(QStringLiteral("RegionPreview"))->isHidden());
        accept(dialog);
    });
    EXPECT_TRUE(state().Region.isNone());
    EXPECT_EQ(shadeOf(easterMonday), kWhite);
    // The answer is worked out again for the region chosen, unasked.
    EXPECT_EQ(text(3)->text(), QStringLiteral("3/26/2027"));
    ask(QStringLiteral("3/25/2027"), QStringLiteral("1"));
    EXPECT_EQ(text(3)->text(), QStringLiteral("3/26/2027"));
    EXPECT_TRUE(saved().endsWith("DE-BY\r\n"));

    // Read asks first about the region changed since the Save.
    const std::vector<SeenBox> asked =
        DialogsDuring([&] { QTest::mouseClick(control<QPushButton>("Command2_2"), Qt::LeftButton); },
                      [](QMessageBox& box) {
                          QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("readButton")), Qt::LeftButton);
                      });
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(state().Region.code, "DE-BY");
    EXPECT_EQ(shadeOf(easterMonday), kLightGrey);
    EXPECT_EQ(toolTipOf(easterMonday), said);
    EXPECT_EQ(text(3)->text(), QStringLiteral("3/30/2027"));
}

// "Non-Working Day" on a region day changes nothing (it is one already);
// "Working Day" works it, as a working date of the user's, and the region
// stays as it is.
TEST_F(RegionWindowTest, MarkingARegionDayWorkingWorksIt)
{
    choosePublicHolidays([](RegionDialog& dialog) { searchAndAccept(dialog, QStringLiteral("DE-BY"), "DE-BY"); });
    const GridCell cell = cellOf(Ymd(2027, 3, 29));
    pressCell(cell.column, cell.row);
    EXPECT_TRUE(markerShown(1));   // shown as non-working already
    clickChoice(1);
    EXPECT_EQ(state().HolidayCount, 0);
    EXPECT_TRUE(state().WorkingDates.empty());
    clickChoice(0);
    EXPECT_EQ(state().HolidayCount, 0);
    EXPECT_EQ(state().WorkingDates, std::vector<CalendarDate>{Ymd(2027, 3, 29)});
    EXPECT_EQ(state().Region.code, "DE-BY");
    EXPECT_EQ(shadeOf(Ymd(2027, 3, 29)), kWhite);
    EXPECT_EQ(toolTipOf(Ymd(2027, 3, 29)),
              QStringLiteral("Monday, March 29, 2027: working day (Easter Monday worked, public holiday, DE-BY)"));
}

TEST_F(RegionWindowTest, EstimatedYearsAndYearsPastTheDataSaySo)
{
    // China in 2027, the year on display: after the last published
    // arrangement.
    const QString estimated = QStringLiteral("The public holidays of CN after 2026 are estimated: the official list "
                                             "for those years is not published yet");
    choosePublicHolidays([&](RegionDialog& dialog) {
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("RegionSearch"));
        QTest::keyClicks(search, QStringLiteral("CN"));
        EXPECT_EQ(dialog.findChild<QListWidget*>(QStringLiteral("RegionList"))->currentItem()->text(),
                  QStringLiteral("China (CN)"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("RegionYears"))->text(),
                  QStringLiteral("Years with data: 1990–2060 (official until 2026, estimated after)"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("RegionNote"))->text(), estimated);
        EXPECT_GT(dialog.findChild<QTreeWidget*>(QStringLiteral("RegionPreview"))->topLevelItemCount(), 0);
        accept(dialog);
    });
    ASSERT_EQ(state().Region.code, "CN");
    ask(QStringLiteral("3/25/2027"), QStringLiteral("1"));
    EXPECT_EQ(text(3)->toolTip(), estimated);
    EXPECT_EQ(text(3)->accessibleDescription(), estimated);
    // An estimated day says so in its cell's tooltip.
    EXPECT_EQ(toolTipOf(Ymd(2027, 3, 8)), QString());   // Women's Day: a half day for some only
    // 1 October 2026, National Day: official, and skipped with the whole
    // week off.  (The start's month, September 2026, comes into view.)
    ask(QStringLiteral("9/30/2026"), QStringLiteral("1"));
    EXPECT_EQ(text(3)->toolTip(), QString());
    EXPECT_EQ(text(3)->accessibleDescription(), QString());
    EXPECT_EQ(text(3)->text(), QStringLiteral("10/8/2026"));
    choosePublicHolidays([](RegionDialog& dialog) { searchAndAccept(dialog, QStringLiteral("Germany (DE)"), "DE"); });
    ask(QStringLiteral("12/20/2060"), QStringLiteral("30"));
    EXPECT_EQ(text(3)->toolTip(), QStringLiteral("Public holidays of DE are known for 1990–2060 only"));
}

// The names in the user's language: of the regions in the list, found by
// their own, English and translated names and their codes, and of the
// holidays in the preview, the tooltips and the screen reader's cells; and
// the bank holidays chosen and saved with the region.
TEST_F(RegionWindowTest, GermanNamesTheSearchAndTheBankHolidays)
{
    SetRegionNameLanguage(QStringLiteral("de_DE"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([] {
        SetRegionNameLanguage(QString());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    });
    choosePublicHolidays([](RegionDialog& dialog) {
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("RegionSearch"));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("RegionList"));
        ASSERT_TRUE(search && list);
        // Sorted by the names shown, as German sorts them: Ägypten among
        // the A's, not after Z.
        QStringList shown;
        for (int i = 1; i < list->count(); ++i)
            shown.append(list->item(i)->text());
        const int egypt = static_cast<int>(shown.indexOf(QStringLiteral("Ägypten (EG)")));
        const int austria = static_cast<int>(shown.indexOf(QStringLiteral("Österreich (AT)")));
        ASSERT_GE(egypt, 0);
        ASSERT_GE(austria, 0);
        EXPECT_LT(egypt, static_cast<int>(shown.indexOf(QStringLiteral("Albanien (AL)"))));
        EXPECT_LT(austria, static_cast<int>(shown.indexOf(QStringLiteral("Panama (PA)"))));
        // A country comes before its subdivisions, and a search by its code
        // chooses the country itself, not its first subdivision.
        const int france = static_cast<int>(shown.indexOf(QStringLiteral("Frankreich (FR)")));
        const int moselle = static_cast<int>(shown.indexOf(QStringLiteral("Frankreich – Département Moselle (FR-57)")));
        ASSERT_GE(france, 0);
        EXPECT_LT(france, moselle);
        EXPECT_LT(shown.indexOf(QStringLiteral("Deutschland (DE)")), shown.indexOf(QStringLiteral("Deutschland – Bayern (DE-BY)")));
        for (const auto& [text, code] : {std::pair{QStringLiteral("FR"), QStringLiteral("FR")},
                                         std::pair{QStringLiteral("de"), QStringLiteral("DE")},
                                         std::pair{QStringLiteral("Frankreich"), QStringLiteral("FR")}}) {
            search->clear();
            QTest::keyClicks(search, text);
            ASSERT_NE(list->currentItem(), nullptr) << text.toStdString();
            EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toString(), code) << text.toStdString();
        }
        for (const QString& text : {QStringLiteral("Bayern"), QStringLiteral("Bavaria"), QStringLiteral("de-by")}) {
            search->clear();
            QTest::keyClicks(search, text);
            ASSERT_NE(list->currentItem(), nullptr) << text.toStdString();
            EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Deutschland – Bayern (DE-BY)")) << text.toStdString();
        }
        // "de": the codes DE... first, then the names that hold it.
        search->clear();
        QTest::keyClicks(search, QStringLiteral("de"));
        QStringList found;
        for (int i = 1; i < list->count(); ++i)
            if (!list->item(i)->isHidden())
                found.append(list->item(i)->data(Qt::UserRole).toString());
        const auto firstOther = std::find_if(found.begin(), found.end(), [](const QString& c) { return !c.startsWith(u"DE"); });
        EXPECT_TRUE(std::all_of(firstOther, found.end(), [](const QString& c) { return !c.startsWith(u"DE"); }));
        EXPECT_NE(firstOther, found.begin());
        EXPECT_NE(firstOther, found.end());   // Kanada, for one, holds "de"
        search->clear();
        QTest::keyClicks(search, QStringLiteral("Bayern"));
        auto* preview = dialog.findChild<QTreeWidget*>(QStringLiteral("RegionPreview"));
        QStringList names;
        for (int i = 0; i < preview->topLevelItemCount(); ++i)
            names.append(preview->topLevelItem(i)->text(1));
        EXPECT_TRUE(names.contains(QStringLiteral("2. Weihnachtstag"))) << names.join(u',').toStdString();
        ASSERT_GT(preview->topLevelItemCount(), 0);
        EXPECT_EQ(preview->topLevelItem(0)->text(0), QStringLiteral("Fr. 01.01.2027"));
        auto* bank = dialog.findChild<QCheckBox*>(QStringLiteral("RegionBankHolidays"));
        ASSERT_NE(bank, nullptr);
        EXPECT_FALSE(bank->isChecked());
        QTest::mouseClick(bank, Qt::LeftButton, Qt::NoModifier, QPoint(4, bank->height() / 2));
        EXPECT_TRUE(bank->isChecked());
        accept(dialog);
    });
    ASSERT_EQ(state().Region.code, "DE-BY");
    EXPECT_TRUE(state().Region.choices.bankHolidays);
    EXPECT_FALSE(state().Region.choices.optionalDays);
    const CalendarDate boxingDay = Ymd(2027, 12, 26), christmasEve = Ymd(2027, 12, 24);
    ask(QStringLiteral("23.12.2027"), QStringLiteral("1"));
    EXPECT_EQ(text(3)->text(), QStringLiteral("27.12.2027"));   // past the bank holiday on Friday
    window->ShowDate(Ymd(2027, 12, 15));
    const QString eve = toolTipOf(christmasEve);
    EXPECT_TRUE(eve.endsWith(QStringLiteral("Heiliger Abend (bank holiday, DE-BY)"))) << eve.toStdString();
    EXPECT_TRUE(toolTipOf(boxingDay).endsWith(QStringLiteral("2. Weihnachtstag (public holiday, DE-BY)")));
    EXPECT_TRUE(accessibleDescriptionOf(boxingDay).endsWith(QStringLiteral("2. Weihnachtstag (public holiday, DE-BY)")))
        << accessibleDescriptionOf(boxingDay).toStdString();
    EXPECT_TRUE(accessibleDescriptionOf(christmasEve).endsWith(QStringLiteral("Heiliger Abend (bank holiday, DE-BY)")))
        << accessibleDescriptionOf(christmasEve).toStdString();
    QTest::mouseClick(control<QPushButton>("Command2_1"), Qt::LeftButton);
    EXPECT_TRUE(saved().endsWith("--- Region ----------\r\nDE-BY\r\nbank holidays\r\n")) << saved().toStdString();
}

TEST_F(RegionWindowTest, ItsWeekendDaysOnlyWhenAsked)
{
    const std::array<Flag, 8> before = state().WeekendDays;
    choosePublicHolidays([](RegionDialog& dialog) { searchAndAccept(dialog, QStringLiteral("Israel"), "IL"); });
    EXPECT_EQ(state().WeekendDays, before);
    choosePublicHolidays([](RegionDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("UseRegionWeekend"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("RegionWeekend"))->text(),
                  QStringLiteral("Its weekend days: Friday and Saturday"));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        EXPECT_TRUE(box->isChecked());
        accept(dialog);
    });
    std::array<Flag, 8> friSat{};
    friSat[6] = friSat[7] = Flag::kTrue;
    EXPECT_EQ(state().WeekendDays, friSat);
    EXPECT_EQ(shadeOf(Ymd(2027, 3, 19)), kLightGrey);   // a Friday
    EXPECT_EQ(shadeOf(Ymd(2027, 3, 21)), kWhite);       // a Sunday
}

TEST_F(RegionWindowTest, CancelChangesNothing)
{
    const CalendarSettings before = CalendarSettingsOf(state());
    choosePublicHolidays([](RegionDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("RegionSearch")), QStringLiteral("FR"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(CalendarSettingsOf(state()), before);
}

} // namespace daytab
