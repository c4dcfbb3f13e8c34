#include "safe_file.h"

#include "storage_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace daytab {

std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes)
{
    return WriteFileSafely(path, bytes, {});
}

std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes, const FileWriter& writer)
{
    const QString folder = QFileInfo(path).absolutePath();
    // A writable file in a folder that is not writable can only be written
    // over in place: there is no room for a temporary file beside it.
    const bool inPlace = !QFileInfo(folder).isWritable();
    const QString kept = inPlace ? CalendarFile::tr("The file may now be incomplete; save again once the problem "
                                                    "is solved.")
                                 : CalendarFile::tr("The file was not changed.");
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        return CalendarFile::tr("The file could not be created in the folder \"%1\". Check that you may write to "
                                "that folder and that its disk is available, then save again.")
            .arg(QDir::toNativeSeparators(folder));
    }
    const qint64 written = writer ? writer(file, bytes) : file.write(bytes);
    if (written != bytes.size()) {
        file.cancelWriting();   // the temporary file is dropped, the old file stays
        return CalendarFile::tr("Not all of the settings could be written; the disk may be full. %1").arg(kept);
    }
    if (!file.commit())
        return CalendarFile::tr("The settings could not be stored on the disk; it may be full. %1").arg(kept);
    return std::nullopt;
}

std::variant<QByteArray, QString> ReadFileSafely(const QString& path, qsizetype limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo(path).isReadable()) {
            return CalendarFile::tr("You are not allowed to read this file. Give yourself read permission for it "
                                    "(or ask whoever looks after this computer to), then try again.");
        }
        return CalendarFile::tr("The file could not be opened. Check that its disk is still available, then try "
                                "again.");
    }
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        return CalendarFile::tr("The file could not be read to its end. Check that its disk is still available, "
                                "then try again.");
    }
    return bytes;
}

} // namespace daytab
