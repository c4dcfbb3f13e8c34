// Prints the built-in holidays as the program's loader reads them, in the
// form of the generator's dump (regions/generate_regions.js), for the
// comparisons with the sources:
//   REGION \t CODE \t FIRST \t LAST \t OFFICIAL \t WEEKEND \t LANGUAGES \t NAMES
// for every region, then its days, one a line:
//   CODE \t YYYY-MM-DD \t KIND \t NAMES
// NAMES as LANGUAGE=NAME pairs joined by " | " (English first).  With codes
// as arguments, only those regions.  Exits 1 when a code is unknown or its
// data does not load.
//
// With --data FILE first, the loader reads FILE (a resource file of
// `rcc --binary` that holds /daytab/regions.bin) in place of the built-in
// data: for the tests of damaged data.

#include "region_data.h"

#include <QCoreApplication>
#include <QResource>

#include <cstdio>
#include <optional>

namespace {

QByteArray Joined(const daytab::RegionNames& names)
{
    QStringList pairs;
    for (const auto& [language, name] : names)
        pairs.append(language + u'=' + name);
    return pairs.join(QStringLiteral(" | ")).toUtf8();
}

} // namespace

// A resource file registered while the object lives.
class RegisteredResource {
public:
    explicit RegisteredResource(QString path) : path_(std::move(path)), registered_(QResource::registerResource(path_)) {}
    ~RegisteredResource()
    {
        if (registered_)
            QResource::unregisterResource(path_);
    }
    RegisteredResource(const RegisteredResource&) = delete;
    RegisteredResource& operator=(const RegisteredResource&) = delete;
    bool registered() const { return registered_; }

private:
    QString path_;
    bool registered_;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList codes = app.arguments().mid(1);
    std::optional<RegisteredResource> data;
    if (codes.size() >= 2 && codes.front() == u"--data") {
        Q_CLEANUP_RESOURCE(daytab_region_data);
        if (!data.emplace(codes[1]).registered()) {
            std::fprintf(stderr, "region_dump: %s is no resource file\n", qPrintable(codes[1]));
            return 2;
        }
        codes.remove(0, 2);
    }
    if (codes.isEmpty())
        for (const daytab::RegionInfo& info : daytab::KnownRegions())
            codes.append(info.code);
    if (codes.isEmpty()) {
        std::fprintf(stderr, "region_dump: no built-in holidays\n");
        return 1;
    }
    for (const QString& code : codes) {
        const daytab::RegionInfo* info = daytab::FindRegion(code);
        if (!info) {
            std::fprintf(stderr, "region_dump: no region %s\n", qPrintable(code));
            return 1;
        }
        QString weekend;
        for (int w = 1; w <= 7; ++w)
            if (info->weekendDays[static_cast<std::size_t>(w)] == daytab::Flag::kTrue)
                weekend += QString::number(w);
        std::printf("REGION\t%s\t%d\t%d\t%d\t%s\t%s\t%s\n", qPrintable(info->code), info->firstYear, info->lastYear,
                    info->officialUntil, qPrintable(weekend), qPrintable(info->languages.join(u',')),
                    Joined(info->names).constData());
    }
    for (const QString& code : codes) {
        const std::optional<std::vector<daytab::RegionDataDay>> days = daytab::ReadRegionData(code);
        if (!days) {
            std::fprintf(stderr, "region_dump: the data of %s does not load\n", qPrintable(code));
            return 1;
        }
        const QByteArray upper = code.toUpper().toLatin1();
        for (const daytab::RegionDataDay& d : *days)
            std::printf("%s\t%04d-%02d-%02d\t%c\t%s\n", upper.constData(), d.date.year(), d.date.month(), d.date.day(),
                        d.kind, Joined(d.names).constData());
    }
    return 0;
}
