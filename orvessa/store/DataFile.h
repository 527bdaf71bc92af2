// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <QStringList>

// The database file as a file, before and beside SQLite: its name, its header, its folder,
// and moving a file that cannot be read out of the way. Nothing here writes into a file:
// a file that is not a sound database of ours is kept exactly as it is, moved aside and never
// overwritten or deleted.
namespace store::dataFile {

inline constexpr QLatin1String FileName("orvessa.sqlite");

// Orvessa's mark in a SQLite file's header (PRAGMA application_id): "ORVS".
inline constexpr qint32 ApplicationId = 0x4F525653;

QString pathIn(const QString &folder);

// What a file's first hundred bytes, SQLite's header, say of it, read without SQLite.
struct Header
{
    enum class Kind {
        Missing,
        NotAFile,   // a folder, or anything else that is not a plain file
        Unreadable, // a file this account may not read (the reason in `error`)
        NotSQLite,  // empty, too short, or anything else than a SQLite database
        Foreign,    // a SQLite database of another program
        Ours,
    };
    Kind kind = Kind::Missing;
    // The header's user_version. The header can lag behind the database's own (a change not
    // yet copied from the write-ahead log), never run ahead of it.
    qint32 userVersion = 0;
    QString error;
};
Header readHeader(const QString &path);

// Why the program cannot write in the folder, nor make it; empty when it can. Nothing is made.
QString folderProblem(const QString &folder);

// Moves the file (or folder) at `path`, with its -wal, -shm and -journal beside it, to a name
// in the same folder that carries the local date and time ("orvessa-2025-03-14-183012.sqlite",
// then "...-2.sqlite" and on if that is taken), and returns the new path. The companions go
// first: a write-ahead log left behind would be read into the next database made under that
// name as if it were its own. Empty, with `error` set, when something could not be moved.
QString moveAside(const QString &path, const QDateTime &now, QString *error);

// Moves what is left of an earlier database, its companions without it, aside as above, and
// returns the name they are kept beside (with their endings), or empty when there were none
// or one could not be moved (`error` set).
QString moveAsideCompanions(const QString &path, const QDateTime &now, QString *error);

// The companions a SQLite file has now, by their endings ("-wal", ...).
QStringList companionsOf(const QString &path);

// Removes the -wal and -shm that were not beside the file before (`before`, companionsOf):
// a read-only look at a file in write-ahead mode makes them, empty, and they are no part of
// a damaged file that is then kept as it was.
void removeCompanionsMadeSince(const QString &path, const QStringList &before);

// Renames `from` to `to` in the same file system, failing when `to` exists rather than
// replacing it, even when another program makes it at the same moment.
bool moveWithoutReplacing(const QString &from, const QString &to, QString *error);

} // namespace store::dataFile
