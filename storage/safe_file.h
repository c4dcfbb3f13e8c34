#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class QIODevice;

namespace daytab {

// Writes `bytes` as the whole content of the file at `path`, so that the
// file afterwards holds either its old bytes or the new ones, never a mix or
// a part.  Returns nothing once the new bytes are on the disk, else the
// problem in plain words (the file's name is left to the caller, which puts
// its own first line above it).
std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes);

// How WriteFileSafely hands the bytes to the opened file: returns the number
// of bytes written, or -1 on failure, as QIODevice::write does.
using FileWriter = std::function<qint64(QIODevice& device, const QByteArray& bytes)>;

// WriteFileSafely with the bytes handed over by `writer` (none: one
// QIODevice::write call).
std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes, const FileWriter& writer);

// Reads the file at `path`: at most limit + 1 bytes, so that the caller can
// tell a file longer than `limit` from one that ends within it.  Returns the
// bytes, or the problem in plain words (again without the file's name).
std::variant<QByteArray, QString> ReadFileSafely(const QString& path, qsizetype limit);

} // namespace daytab
