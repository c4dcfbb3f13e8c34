// Reads a calendar file as the importer does, for scripts/bench.sh to time:
//   calendar_import here FILE A-B | all     in this process (as the program
//                                            read files before the reader
//                                            process)
//   calendar_import apart DAYTAB FILE A-B   in DAYTAB's reader process
// Prints the days the file gives; exit status 1 when it is refused.

#include "calendar_reader_process.h"
#include "holiday_calendar.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace daytab;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool apart = args.size() == 5 && args[1] == QLatin1String("apart");
    if (!apart && !(args.size() == 4 && args[1] == QLatin1String("here"))) {
        std::fprintf(stderr, "usage: calendar_import here FILE A-B | apart DAYTAB FILE A-B\n");
        return 2;
    }
    if (apart)
        SetCalendarReaderProgram(args[2]);
    QFile file(args[apart ? 3 : 2]);
    const std::optional<YearSpan> span = ParseYearSpan(args[apart ? 4 : 3]);
    if (!span || !file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = file.readAll();
    const HolidayCalendarContent content = apart ? ReadHolidayCalendarApart(bytes, *span)
                                                 : ReadHolidayCalendar(bytes, *span);
    if (const auto* dates = std::get_if<HolidayCalendarDates>(&content)) {
        std::printf("%lld\n", static_cast<long long>(dates->dateCount));
        return 0;
    }
    std::fprintf(stderr, "%s\n", DescribeHolidayCalendarProblem(std::get<HolidayCalendarProblem>(content))
                                     .toLocal8Bit()
                                     .constData());
    return 1;
}
