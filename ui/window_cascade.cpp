#include "window_cascade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <set>
#include <unistd.h>

namespace daytab {

namespace {

// One line of the record: "<process id> <window> <place>".
struct Entry {
    qint64 pid = 0;
    QString token;
    int place = 0;
};

bool ProcessLives(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The record's living lines, under its lock.
std::vector<Entry> ReadRecord(const QString& path)
{
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // A few lines at most; anything past 64 KiB is not the program's.
    for (const QByteArray& line : file.read(64 * 1024).split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() != 3)
            continue;
        bool pidOk = false, placeOk = false;
        Entry entry{fields[0].toLongLong(&pidOk), QString::fromLatin1(fields[1]), fields[2].toInt(&placeOk)};
        if (pidOk && placeOk && entry.place >= 0 && ProcessLives(entry.pid))
            entries.push_back(entry);
    }
    return entries;
}

void WriteRecord(const QString& path, const std::vector<Entry>& entries)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const Entry& entry : entries)
        file.write(QByteArray::number(entry.pid) + ' ' + entry.token.toLatin1() + ' ' +
                   QByteArray::number(entry.place) + '\n');
    file.commit();
}

// Changes the record under its lock; nothing when it cannot be locked soon.
template <typename Change>
void ChangeRecord(const QString& path, Change change)
{
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(1000))
        return;
    std::vector<Entry> entries = ReadRecord(path);
    change(entries);
    WriteRecord(path, entries);
}

} // namespace

QString WindowCascade::RecordPath()
{
    // Asked without the fallback Qt would make up (and warn about).
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QString();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("daytab-windows"));
}

void WindowCascade::Place(QWidget& window, QPoint first)
{
    const QString path = RecordPath();
    int place = 0;
    if (!path.isEmpty()) {
        static int windows = 0;
        const QString token = QString::number(++windows);
        ChangeRecord(path, [&](std::vector<Entry>& entries) {
            std::set<int> taken;
            for (const Entry& entry : entries)
                taken.insert(entry.place);
            while (taken.count(place) != 0)
                ++place;
            entries.push_back({QCoreApplication::applicationPid(), token, place});
        });
        new WindowCascade(window, token);
    }
    window.move(first + QPoint(kStep, kStep) * place);
}

WindowCascade::WindowCascade(QWidget& window, QString token) : QObject(&window), token_(std::move(token)) {}

WindowCascade::~WindowCascade()
{
    const QString path = RecordPath();
    if (path.isEmpty())
        return;
    const qint64 pid = QCoreApplication::applicationPid();
    ChangeRecord(path, [&](std::vector<Entry>& entries) {
        std::erase_if(entries, [&](const Entry& e) { return e.pid == pid && e.token == token_; });
    });
}

} // namespace daytab
