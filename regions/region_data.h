#pragma once

#include "model/region_holidays.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace daytab {

// The holidays built into the program: every country, state and region of
// the npm package date-holidays, with China's official arrangement from
// chinese-days, made into a data file at build time (regions/
// generate_regions.js) and embedded once, as a resource of the program.  The
// index of the regions is read on first use; a region's holidays only when
// LoadRegion asks for them.  QtCore only.

// Names in several languages: (language, name) pairs, English first.  The
// languages are ISO 639-1 codes ("de", "ja"), some with a region ("en-us").
using RegionNames = QList<QPair<QString, QString>>;

// The language in which holidays and regions are named: the interface
// language ("de", "pt_BR", "ja_JP"; empty: English), set once the program's
// translation is installed.  A name is taken in it, else in the region's own
// language, else in English.
void SetRegionNameLanguage(const QString& language);
QString RegionNameLanguage();
// The name of `names` for the user, by the rule above; `own` are the
// region's languages.
QString ChooseRegionName(const RegionNames& names, const QStringList& own);

// One region of the index.
struct RegionInfo {
    QString code;                       // ISO 3166: "DE", "DE-BY", "US-CA"
    RegionNames names;                  // its name in the languages the sources have
    QStringList languages;              // its own languages, the first its main one
    int firstYear = 0;                  // the years with data
    int lastYear = 0;
    int officialUntil = 0;              // the years after it are estimated
    std::array<Flag, 8> weekendDays{};  // 1 = Sunday .. 7 = Saturday

    // Its name for the user (see ChooseRegionName).
    QString name() const;
    QString englishName() const;
    // In its own language.
    QString nativeName() const;
};

// Every region, ordered by code.  Empty when the data cannot be read.
const std::vector<RegionInfo>& KnownRegions();

// The region of `code`, in any letter case; null when there is none.
const RegionInfo* FindRegion(QStringView code);

// The holidays of `code` (any letter case; the code comes back as the index
// spells it): its public holidays, and its bank holidays and optional days
// when `choices` asks for them, each named for the user.  Nothing when the
// code is unknown or its data is damaged.
std::optional<RegionCalendar> LoadRegion(QStringView code, RegionDayChoices choices = {});

// One day of a region's data as it is stored, every kind and every name.
struct RegionDataDay {
    CalendarDate date;
    char kind = 'P';   // P public, B bank, O optional (lower case: a substitute day), W a make-up working day
    RegionNames names;
};
// Every day of `code`'s data, in date order; nothing when the code is unknown
// or its data is damaged.  For the comparison with the sources.
std::optional<std::vector<RegionDataDay>> ReadRegionData(QStringView code);
// The sources the data was made from and their versions.
QString RegionDataSources();

// "none", the word that stands for no region on the command line.
inline constexpr QLatin1StringView kNoRegion("none");

// For a message: "Public holidays of CN are known for 1990–2060 only".
QString RegionYearsNote(const RegionCalendar& region);
// For a message: "The public holidays of CN after 2026 are estimated: the
// official list for those years is not published yet".
QString RegionEstimateNote(const RegionCalendar& region);
// RegionYearsNote when one of the days (null ones aside) lies outside the
// region's years, else RegionEstimateNote when one lies in its estimated
// years, else nothing; nothing for no region.
std::optional<QString> RegionYearsNoteFor(const RegionCalendar& region, std::span<const CalendarDate> days);

} // namespace daytab
