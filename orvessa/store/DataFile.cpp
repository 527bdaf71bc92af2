// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

namespace store::dataFile {

namespace {

// The SQLite header: its magic string, and where user_version and application_id lie (both
// four bytes, big-endian). https://sqlite.org/fileformat.html
constexpr char Magic[] = "SQLite format 3"; // with its terminating zero, 16 bytes
constexpr int HeaderSize = 100;
constexpr int UserVersionAt = 60;
constexpr int ApplicationIdAt = 68;

const std::array<QLatin1String, 3> Companions{QLatin1String("-wal"), QLatin1String("-shm"),
                                              QLatin1String("-journal")};

// Whether anything is at `path`, a link to nothing included.
bool taken(const QString &path)
{
    struct stat status;
    return lstat(QFile::encodeName(path).constData(), &status) == 0;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The name a file moved aside takes: "orvessa-2025-03-14-183012.sqlite", with "-2" and on
// before the suffix for the second and later in the same second.
QString asideName(const QString &folder, const QDateTime &now, int n)
{
    const QFileInfo file(FileName);
    QString name = file.completeBaseName() + QLatin1Char('-') + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    if (n > 1)
        name += QLatin1Char('-') + QString::number(n);
    return folder + QLatin1Char('/') + name + QLatin1Char('.') + file.suffix();
}

// A name for the moved file under which neither it nor any of its companions is taken.
QString freeAsideName(const QString &path, const QDateTime &now)
{
    const QString folder = QFileInfo(path).absolutePath();
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = asideName(folder, now, n);
        bool free = !taken(candidate);
        for (QLatin1String companion : Companions)
            free = free && !taken(candidate + companion);
        if (free)
            return candidate;
    }
    return {};
}

// Moves the companions there are; how many, or -1 when one could not be moved.
int moveCompanions(const QString &path, const QString &target, QString *error)
{
    int moved = 0;
    for (QLatin1String companion : Companions) {
        if (!taken(path + companion))
            continue;
        if (!moveWithoutReplacing(path + companion, target + companion, error))
            return -1;
        ++moved;
    }
    return moved;
}

} // namespace

QString pathIn(const QString &folder)
{
    return QDir(folder).filePath(FileName);
}

Header readHeader(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!info.isFile())
        return {Header::Kind::NotAFile, 0, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Header::Kind::Unreadable, 0, file.errorString()};
    const QByteArray header = file.read(HeaderSize);
    if (header.size() < HeaderSize || std::memcmp(header.constData(), Magic, sizeof Magic) != 0)
        return {Header::Kind::NotSQLite, 0, {}};
    const auto word = [&header](int at) { return qFromBigEndian<qint32>(header.constData() + at); };
    if (word(ApplicationIdAt) != ApplicationId)
        return {Header::Kind::Foreign, 0, {}};
    return {Header::Kind::Ours, word(UserVersionAt), {}};
}

QString folderProblem(const QString &folder)
{
    // The nearest folder that exists decides: the rest is made inside it.
    QFileInfo existing(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!existing.exists() && !existing.isRoot())
        existing = QFileInfo(existing.absolutePath());
    if (!existing.isDir())
        return QStringLiteral("%1 is not a folder").arg(existing.absoluteFilePath());
    if (!existing.isWritable())
        return QStringLiteral("%1 cannot be written in").arg(existing.absoluteFilePath());
    return {};
}

QString moveAside(const QString &path, const QDateTime &now, QString *error)
{
    const QString target = freeAsideName(path, now);
    if (target.isEmpty()) {
        *error = QStringLiteral("no free name beside %1").arg(path);
        return {};
    }
    if (moveCompanions(path, target, error) < 0 || !moveWithoutReplacing(path, target, error))
        return {};
    return target;
}

QString moveAsideCompanions(const QString &path, const QDateTime &now, QString *error)
{
    const QString target = freeAsideName(path, now);
    if (target.isEmpty()) {
        *error = QStringLiteral("no free name beside %1").arg(path);
        return {};
    }
    return moveCompanions(path, target, error) > 0 ? target : QString();
}

QStringList companionsOf(const QString &path)
{
    QStringList endings;
    for (QLatin1String companion : Companions)
        if (taken(path + companion))
            endings.append(companion);
    return endings;
}

void removeCompanionsMadeSince(const QString &path, const QStringList &before)
{
    for (QLatin1String companion : {QLatin1String("-wal"), QLatin1String("-shm")})
        if (!before.contains(companion))
            QFile::remove(path + companion);
}

bool moveWithoutReplacing(const QString &from, const QString &to, QString *error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems that cannot refuse to replace (some network ones) are asked first.
    if (errno == EINVAL || errno == ENOSYS) {
        if (taken(to)) {
            *error = QStringLiteral("%1: %2").arg(to, systemError(EEXIST));
            return false;
        }
        if (std::rename(source.constData(), target.constData()) == 0)
            return true;
    }
    *error = QStringLiteral("%1 to %2: %3").arg(from, to, systemError(errno));
    return false;
}

} // namespace store::dataFile
