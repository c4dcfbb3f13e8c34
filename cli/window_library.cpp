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

// Asks the kernel to read the whole library at once.  The first start after
// an install or a copy finds it on the disk, and the loader, left to itself,
// would fault it in a piece at a time and wait for each; this way the read
// goes on while the loader maps Qt's libraries, which are usually in memory
// already.
void ReadAhead(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
    ::close(fd);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Whether the library and the libraries it brings (QtWidgets, QtGui and
// theirs) may look up their symbols among themselves first (RTLD_DEEPBIND),
// as they do when a program links them, instead of first through every
// library the program itself has loaded: that saves a good part of loading
// them.  Not when a library is preloaded (LD_PRELOAD, /etc/ld.so.preload),
// whose symbols must come first for them too, and not under
// AddressSanitizer, which does not allow it.
bool MayBindDeep()
{
    if (kAddressSanitizer || !qEnvironmentVariableIsEmpty("LD_PRELOAD"))
        return false;
    const QFileInfo preload(QStringLiteral("/etc/ld.so.preload"));
    return !preload.exists() || preload.size() == 0;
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
    ReadAhead(path);
    QLibrary library(path);
    if (MayBindDeep())
        library.setLoadHints(QLibrary::DeepBindHint);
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
