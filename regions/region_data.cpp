#include "region_data.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <algorithm>
#include <optional>

namespace daytab {

namespace {

class Regions {
    Q_DECLARE_TR_FUNCTIONS(daytab::Regions)
};

constexpr QLatin1StringView kResource(":/daytab/regions.bin");
constexpr QByteArrayView kMagic("DAYTAB REGIONS 1\n");

// Where a calendar's holidays lie in the data part.
struct Placed {
    RegionInfo info;
    qsizetype offset = 0;
    qsizetype size = 0;
};

struct Index {
    std::vector<RegionInfo> infos;    // ordered by code
    std::vector<Placed> placed;       // the same order
    const uchar* data = nullptr;      // the data part, mapped from the resource
    qsizetype dataSize = 0;
};

// A whole number of the index; -1 when the text is none.
qsizetype Number(QByteArrayView text)
{
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok && n >= 0 ? static_cast<qsizetype>(n) : -1;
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
    const qsizetype end = all.indexOf("\n\n");
    if (end < 0)
        return index;
    const QByteArrayView lines = all.sliced(kMagic.size(), end + 1 - kMagic.size());
    std::vector<Placed> placed;
    for (const QByteArrayView line : QByteArray(lines.data(), lines.size()).split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = QByteArray(line.data(), line.size()).split('\t');
        if (fields.size() != 7)
            return {};
        Placed p;
        p.info.code = QString::fromLatin1(fields[0]);
        p.info.name = QString::fromUtf8(fields[1]);
        p.info.firstYear = static_cast<int>(Number(fields[2]));
        p.info.lastYear = static_cast<int>(Number(fields[3]));
        for (const char c : fields[4]) {
            if (c < '1' || c > '7')
                return {};
            p.info.weekendDays[static_cast<std::size_t>(c - '0')] = Flag::kTrue;
        }
        p.offset = Number(fields[5]);
        p.size = Number(fields[6]);
        if (p.info.code.isEmpty() || p.info.firstYear <= 0 || p.info.lastYear < p.info.firstYear || p.offset < 0 ||
            p.size < 4)
            return {};
        placed.push_back(std::move(p));
    }
    index.data = bytes + end + 2;
    index.dataSize = size - end - 2;
    for (const Placed& p : placed)
        if (p.offset + p.size > index.dataSize)
            return {};
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.info.code < b.info.code; });
    for (const Placed& p : placed)
        index.infos.push_back(p.info);
    index.placed = std::move(placed);
    return index;
}

const Index& TheIndex()
{
    static const Index index = ReadIndex();
    return index;
}

const Placed* FindPlaced(QStringView code)
{
    const Index& index = TheIndex();
    const QString upper = code.toString().toUpper();
    const auto it = std::lower_bound(index.placed.begin(), index.placed.end(), upper,
                                     [](const Placed& p, const QString& c) { return p.info.code < c; });
    return it != index.placed.end() && it->info.code == upper ? &*it : nullptr;
}

// One line of a calendar's holidays: YYYYMMDD, a tab, 0 or 1, a tab, the
// name.
bool ReadHolidayLine(QByteArrayView line, CalendarDate& date, RegionHolidayName& name)
{
    if (line.size() < 13 || line[8] != '\t' || line[10] != '\t' || (line[9] != '0' && line[9] != '1'))
        return false;
    int ymd = 0;
    for (qsizetype i = 0; i < 8; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return false;
        ymd = ymd * 10 + (line[i] - '0');
    }
    date = CalendarDate::fromYmd(ymd / 10000, ymd / 100 % 100, ymd % 100);
    name.observed = line[9] == '1';
    name.name.assign(line.data() + 11, static_cast<std::size_t>(line.size() - 11));
    return !date.isNull();
}

} // namespace

const std::vector<RegionInfo>& KnownRegions()
{
    return TheIndex().infos;
}

const RegionInfo* FindRegion(QStringView code)
{
    const Placed* p = FindPlaced(code);
    return p ? &p->info : nullptr;
}

std::optional<RegionCalendar> LoadRegion(QStringView code)
{
    const Placed* p = FindPlaced(code);
    if (!p)
        return std::nullopt;
    const QByteArray text = qUncompress(TheIndex().data + p->offset, p->size);
    if (text.isEmpty())
        return std::nullopt;
    RegionCalendar region;
    region.code = p->info.code.toStdString();
    region.firstYear = p->info.firstYear;
    region.lastYear = p->info.lastYear;
    region.weekendDays = p->info.weekendDays;
    std::vector<RegionHoliday> holidays;
    holidays.reserve(static_cast<std::size_t>(text.count('\n')));
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        CalendarDate date;
        RegionHolidayName name;
        if (!ReadHolidayLine(QByteArrayView(text).sliced(start, end - start), date, name))
            return std::nullopt;
        if (!holidays.empty() && holidays.back().date == date)
            holidays.back().names.push_back(std::move(name));
        else if (holidays.empty() || holidays.back().date < date)
            holidays.push_back({date, {std::move(name)}});
        else
            return std::nullopt;   // out of order
        start = end + 1;
    }
    region.days = std::make_shared<const std::vector<RegionHoliday>>(std::move(holidays));
    return region;
}

QString RegionYearsNote(const RegionCalendar& region)
{
    return Regions::tr("Public holidays of %1 are known for %2–%3 only")
        .arg(QString::fromStdString(region.code))
        .arg(region.firstYear)
        .arg(region.lastYear);
}

std::optional<QString> RegionYearsNoteFor(const RegionCalendar& region, std::span<const CalendarDate> days)
{
    if (region.isNone() ||
        std::all_of(days.begin(), days.end(), [&](CalendarDate d) { return d.isNull() || region.covers(d); }))
        return std::nullopt;
    return RegionYearsNote(region);
}

} // namespace daytab
