// The built-in regions' data, read from the program's resource.  Divisions:
//   the index          each region's code, names and place of its block,
//                      read on first use (TheIndex)
//   a region's block   its days, one line each, read when it is asked for
//   names              the language the regions are named in
//   the interface      KnownRegions, FindRegion, LoadRegion, ReadRegionData
//                      and the notes about a region's years
#include "region_data.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace daytab {

namespace {

class Regions {
    Q_DECLARE_TR_FUNCTIONS(daytab::Regions)
};

constexpr QLatin1StringView kResource(":/daytab/regions.bin");
constexpr QByteArrayView kMagic("DAYTAB REGIONS 2\n");
constexpr QByteArrayView kSourceField("SOURCE\t");
constexpr char kPairSeparator = '\x1f';

// Where a region's holidays lie in the data part.
struct Block {
    qsizetype offset = 0;
    qsizetype size = 0;
};

// One line of the index.
struct Placed {
    RegionInfo info;
    Block block;
};

struct Index {
    std::vector<RegionInfo> infos;    // ordered by code
    std::vector<Block> blocks;        // the holidays of infos[i]
    std::vector<QByteArrayView> names;   // the shared names, by number, mapped from the resource
    const uchar* data = nullptr;      // the data part, mapped from the resource
    qsizetype dataSize = 0;
    QString sources;
};

// A whole number of the index; -1 when the text is none.
qsizetype Number(QByteArrayView text)
{
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok && n >= 0 ? static_cast<qsizetype>(n) : -1;
}

// LANGUAGE=NAME pairs joined by \x1f.
RegionNames ReadNames(QByteArrayView text)
{
    RegionNames names;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(kPairSeparator, start);
        if (end < 0)
            end = text.size();
        const QByteArrayView pair = text.sliced(start, end - start);
        const qsizetype eq = pair.indexOf('=');
        if (eq > 0)
            names.append({QString::fromLatin1(pair.first(eq)), QString::fromUtf8(pair.sliced(eq + 1))});
        start = end + 1;
    }
    return names;
}

// The next line of `all` from `pos` (without its \n), moving `pos` past it;
// nothing at the end.
std::optional<QByteArrayView> NextLine(QByteArrayView all, qsizetype& pos)
{
    const qsizetype end = all.indexOf('\n', pos);
    if (end < 0)
        return std::nullopt;
    const QByteArrayView line = all.sliced(pos, end - pos);
    pos = end + 1;
    return line;
}

std::optional<Placed> ReadIndexLine(QByteArrayView line)
{
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    for (qsizetype tab = line.indexOf('\t'); tab >= 0; tab = line.indexOf('\t', start)) {
        fields.append(line.sliced(start, tab - start));
        start = tab + 1;
    }
    fields.append(line.sliced(start));
    if (fields.size() != 9)
        return std::nullopt;
    Placed p;
    p.info.code = QString::fromLatin1(fields[0]);
    p.info.names = ReadNames(fields[1]);
    p.info.languages = QString::fromLatin1(fields[2]).split(u',', Qt::SkipEmptyParts);
    p.info.firstYear = static_cast<int>(Number(fields[3]));
    p.info.lastYear = static_cast<int>(Number(fields[4]));
    p.info.officialUntil = static_cast<int>(Number(fields[5]));
    for (const char c : fields[6]) {
        if (c < '1' || c > '7')
            return std::nullopt;
        p.info.weekendDays[static_cast<std::size_t>(c - '0')] = Flag::kTrue;
    }
    p.block.offset = Number(fields[7]);
    p.block.size = Number(fields[8]);
    if (p.info.code.isEmpty() || p.info.names.isEmpty() || p.info.firstYear <= 0 ||
        p.info.lastYear < p.info.firstYear || p.info.officialUntil < 0 || p.block.offset < 0 || p.block.size < 4)
        return std::nullopt;
    return p;
}

// The index, or an empty one when the resource is missing or damaged.
Index ReadIndex()
{
    Index index;
    QFile file(kResource);
    if (!file.open(QIODevice::ReadOnly))
        return index;
    const qsizetype size = file.size();
    const uchar* bytes = file.map(0, size);
    if (!bytes) {   // a compressed resource is not mapped; the data is kept as read
        static QByteArray kept;
        kept = file.readAll();
        bytes = reinterpret_cast<const uchar*>(kept.constData());
    }
    const QByteArrayView all(reinterpret_cast<const char*>(bytes), size);
    if (!all.startsWith(kMagic))
        return index;
    qsizetype pos = kMagic.size();
    std::vector<Placed> placed;
    for (std::optional<QByteArrayView> line = NextLine(all, pos); line; line = NextLine(all, pos)) {
        if (line->isEmpty())
            break;
        if (line->startsWith(kSourceField)) {
            index.sources = QString::fromUtf8(line->sliced(kSourceField.size()));
            continue;
        }
        std::optional<Placed> p = ReadIndexLine(*line);
        if (!p)
            return {};
        placed.push_back(std::move(*p));
    }
    std::vector<QByteArrayView> names;
    bool namesEnd = false;
    for (std::optional<QByteArrayView> line = NextLine(all, pos); line; line = NextLine(all, pos)) {
        if (line->isEmpty()) {
            namesEnd = true;
            break;
        }
        names.push_back(*line);
    }
    if (!namesEnd)
        return {};
    index.data = bytes + pos;
    index.dataSize = size - pos;
    for (const Placed& p : placed)
        if (p.block.offset + p.block.size > index.dataSize)
            return {};
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.info.code < b.info.code; });
    for (Placed& p : placed) {
        index.infos.push_back(std::move(p.info));
        index.blocks.push_back(p.block);
    }
    index.names = std::move(names);
    return index;
}

const Index& TheIndex()
{
    static const Index index = ReadIndex();
    return index;
}

// The place of `code` (any letter case) in the index, or nothing.
std::optional<std::size_t> FindIndex(QStringView code)
{
    const std::vector<RegionInfo>& infos = TheIndex().infos;
    const QString upper = code.toString().toUpper();
    const auto it = std::lower_bound(infos.begin(), infos.end(), upper,
                                     [](const RegionInfo& info, const QString& c) { return info.code < c; });
    if (it == infos.end() || it->code != upper)
        return std::nullopt;
    return static_cast<std::size_t>(it - infos.begin());
}

// One day line of a block: MMDD, the kind letter and the number of its
// names.
struct DayLine {
    CalendarDate date;
    char kind = 0;
    std::size_t names = 0;
};

std::optional<DayLine> ReadDayLine(QByteArrayView line, int year, std::size_t nameCount)
{
    if (line.size() < 6 || year <= 0)
        return std::nullopt;
    int md = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return std::nullopt;
        md = md * 10 + (line[i] - '0');
    }
    DayLine day;
    day.date = CalendarDate::fromYmd(year, md / 100, md % 100);
    day.kind = line[4];
    const qsizetype number = Number(line.sliced(5));
    if (day.date.isNull() || number < 0 || static_cast<std::size_t>(number) >= nameCount ||
        QByteArrayView("PBOpboW").indexOf(day.kind) < 0)
        return std::nullopt;
    day.names = static_cast<std::size_t>(number);
    return day;
}

// Every day line of the i-th region's block, in order, for `take`; false
// when the block is damaged.
template <typename Take>
bool ReadBlock(std::size_t i, Take take)
{
    const Index& index = TheIndex();
    const Block& block = index.blocks[i];
    const QByteArray text = qUncompress(index.data + block.offset, block.size);
    if (text.isEmpty())
        return false;
    const QByteArrayView all(text);
    qsizetype pos = 0;
    int year = 0;
    CalendarDate last;
    while (pos < all.size()) {
        const std::optional<QByteArrayView> line = NextLine(all, pos);
        if (!line)
            return false;
        if (line->startsWith('=')) {
            const qsizetype y = Number(line->sliced(1));
            if (y <= year)
                return false;
            year = static_cast<int>(y);
            continue;
        }
        const std::optional<DayLine> day = ReadDayLine(*line, year, index.names.size());
        if (!day || (!last.isNull() && day->date < last))
            return false;
        last = day->date;
        take(*day);
    }
    return true;
}

RegionDayType TypeOf(char kind)
{
    switch (kind) {
    case 'B':
    case 'b':
        return RegionDayType::Bank;
    case 'O':
    case 'o':
        return RegionDayType::Optional;
    default:
        return RegionDayType::Public;
    }
}

QString& NameLanguage()
{
    static QString language;
    return language;
}

} // namespace

void SetRegionNameLanguage(const QString& language)
{
    // "pt_BR" and "ja_JP" name the language and the country; the data's
    // languages are the language alone, some with a region ("en-us").
    NameLanguage() = language.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
}

QString RegionNameLanguage()
{
    return NameLanguage().isEmpty() ? QStringLiteral("en") : NameLanguage();
}

QString ChooseRegionName(const RegionNames& names, const QStringList& own)
{
    if (names.isEmpty())
        return {};
    const QString wanted = RegionNameLanguage();
    QStringList order;
    // The region's own form of the interface language first ("en-us" for
    // English in the United States, "de-at" for German in Austria).
    for (const QString& language : own)
        if (language == wanted || language.startsWith(wanted + u'-'))
            order.append(language);
    order.append(wanted);
    order.append(own);
    order.append(QStringLiteral("en"));
    for (const QString& language : order)
        for (const auto& [l, name] : names)
            if (l == language)
                return name;
    return names.front().second;
}

QString RegionInfo::name() const
{
    return ChooseRegionName(names, languages);
}

QString RegionInfo::englishName() const
{
    for (const auto& [l, name] : names)
        if (l == u"en")
            return name;
    return names.isEmpty() ? code : names.front().second;
}

QString RegionInfo::nativeName() const
{
    for (const QString& language : languages)
        for (const auto& [l, name] : names)
            if (l == language)
                return name;
    return englishName();
}

const std::vector<RegionInfo>& KnownRegions()
{
    return TheIndex().infos;
}

const RegionInfo* FindRegion(QStringView code)
{
    const std::optional<std::size_t> i = FindIndex(code);
    return i ? &TheIndex().infos[*i] : nullptr;
}

std::optional<RegionCalendar> LoadRegion(QStringView code, RegionDayChoices choices)
{
    const std::optional<std::size_t> i = FindIndex(code);
    if (!i)
        return std::nullopt;
    const Index& index = TheIndex();
    const RegionInfo& info = index.infos[*i];
    std::vector<RegionHoliday> holidays;
    std::vector<CalendarDate> workdays;
    // Each name is chosen once: most recur every year.
    std::unordered_map<std::size_t, std::string> chosen;
    const bool read = ReadBlock(*i, [&](const DayLine& day) {
        if (day.kind == 'W') {
            if (workdays.empty() || workdays.back() < day.date)
                workdays.push_back(day.date);
            return;
        }
        const RegionDayType type = TypeOf(day.kind);
        if (!choices.counts(type))
            return;
        auto name = chosen.find(day.names);
        if (name == chosen.end())
            name = chosen.emplace(day.names, ChooseRegionName(ReadNames(index.names[day.names]), info.languages)
                                                 .toStdString())
                       .first;
        RegionHolidayName named{name->second, day.kind >= 'a', type};
        if (!holidays.empty() && holidays.back().date == day.date)
            holidays.back().names.push_back(std::move(named));
        else
            holidays.push_back({day.date, {std::move(named)}});
    });
    if (!read)
        return std::nullopt;
    RegionCalendar region;
    region.code = info.code.toStdString();
    region.firstYear = info.firstYear;
    region.lastYear = info.lastYear;
    region.officialUntil = info.officialUntil;
    region.choices = choices;
    region.weekendDays = info.weekendDays;
    region.days = std::make_shared<const std::vector<RegionHoliday>>(std::move(holidays));
    region.workdays = std::make_shared<const std::vector<CalendarDate>>(std::move(workdays));
    return region;
}

std::optional<std::vector<RegionDataDay>> ReadRegionData(QStringView code)
{
    const std::optional<std::size_t> i = FindIndex(code);
    if (!i)
        return std::nullopt;
    std::vector<RegionDataDay> days;
    if (!ReadBlock(*i, [&](const DayLine& day) {
            days.push_back({day.date, day.kind, ReadNames(TheIndex().names[day.names])});
        }))
        return std::nullopt;
    return days;
}

QString RegionDataSources()
{
    return TheIndex().sources;
}

QString RegionYearsNote(const RegionCalendar& region)
{
    return Regions::tr("Public holidays of %1 are known for %2–%3 only")
        .arg(QString::fromStdString(region.code))
        .arg(region.firstYear)
        .arg(region.lastYear);
}

QString RegionEstimateNote(const RegionCalendar& region)
{
    //: %1 is a region's code, %2 the last year whose official list of
    //: holidays is known.
    return Regions::tr("The public holidays of %1 after %2 are estimated: the official list for those years is "
                       "not published yet")
        .arg(QString::fromStdString(region.code))
        .arg(region.officialUntil);
}

std::optional<QString> RegionYearsNoteFor(const RegionCalendar& region, std::span<const CalendarDate> days)
{
    if (region.isNone())
        return std::nullopt;
    if (!std::all_of(days.begin(), days.end(), [&](CalendarDate d) { return d.isNull() || region.covers(d); }))
        return RegionYearsNote(region);
    if (std::any_of(days.begin(), days.end(), [&](CalendarDate d) { return region.estimated(d); }))
        return RegionEstimateNote(region);
    return std::nullopt;
}

} // namespace daytab
