#include "window_library.h"

#include "cli/shell_output.h"
#include "text/message_text.h"
#include "text/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>

#include <ostream>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace daytab {

namespace {

// The running program's folder, without an application object: the target
// of /proc/self/exe, else the folder of argv[0].
QString ProgramFolder(const char* argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.symLinkTarget();
    if (!target.isEmpty())
        return QFileInfo(target).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

// Says `message` (made once an application object exists, so that it is
// translated) and returns 1.
template <typename Message>
int WindowFailure(int& argc, char** argv, std::ostream& err, Message message)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("daytab"));
    const Translations translations(QLocale::system(), ProgramTranslationsFolder());
    Say(err, message());
    return 1;
}

// Has the kernel read the window library from the disk in the background,
// and loads QtWidgets (with QtGui and the libraries under them) meanwhile.
// The first start after an install or a copy finds the library on the disk,
// while Qt's libraries are mostly in memory already, as other programs use
// them; loaded directly, the loader would wait for the whole library to be
// read before it took up Qt's.  When the toolkit cannot be loaded here,
// loading the window library says why.
void LoadToolkitWhileReading(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
        ::close(fd);
    }
    // Never closed: the window library holds it from here on.
    (void)::dlopen(DAYTAB_WINDOW_TOOLKIT, RTLD_LAZY | RTLD_LOCAL);
}

} // namespace

QStringList WindowLibraryCandidates(const QString& programFolder)
{
    const QDir folder(programFolder);
    const QString name = QStringLiteral(DAYTAB_WINDOW_LIBRARY_NAME);
    return {QDir::cleanPath(folder.filePath(name)),
            QDir::cleanPath(folder.filePath(QStringLiteral(DAYTAB_WINDOW_LIBRARY_DIR "/") + name))};
}

int RunWindowLibrary(const QString& path, int& argc, char** argv, const WindowStart& start, std::ostream& err)
{
    LoadToolkitWhileReading(path);
    QLibrary library(path);
    const bool loaded = library.load();
    const auto run = loaded ? reinterpret_cast<RunWindowFunction>(library.resolve(kRunWindowSymbol)) : nullptr;
    if (!run) {
        const QString reason = library.errorString();
        return WindowFailure(argc, argv, err, [&] {
            const QString problem =
                loaded ? CommandLine::tr("It has no entry %1: it is not this program's window library.")
                             .arg(QLatin1StringView(kRunWindowSymbol))
                       : reason;
            return CommandLine::tr("Cannot open the window: its library %1 could not be loaded.\n%2")
                .arg(Quoted(QDir::toNativeSeparators(path)), problem);
        });
    }
    return run(argc, argv, start);
}

int RunWindow(int& argc, char** argv, const WindowStart& start, std::ostream& err)
{
    const QStringList candidates = WindowLibraryCandidates(ProgramFolder(argv[0]));
    for (const QString& path : candidates)
        if (QFileInfo::exists(path))
            return RunWindowLibrary(path, argc, argv, start, err);
    return WindowFailure(argc, argv, err, [&] {
        QStringList places;
        for (const QString& path : candidates)
            places.append(Quoted(QDir::toNativeSeparators(path)));
        return CommandLine::tr("Cannot open the window: its library %1 is missing. It was looked for as %2. "
                               "Install the program again, or copy the library beside the program.")
            .arg(QStringLiteral(DAYTAB_WINDOW_LIBRARY_NAME), JoinList(places));
    });
}

} // namespace daytab
