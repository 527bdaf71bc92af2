// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Answer.h"
#include "Knowledge.h"
#include "Player.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>

namespace store {

// The players' database, one SQLite file in a folder, used on one thread: Qt SQL lets a
// connection serve only the thread that opened it, and a connection's name is global to the
// process, so each Database opens connections of its own names (two of them in one process
// are two programs to each other).
//
// Plain SQL that a server database would also take, every value bound, never written into a
// statement's text; SQLite's own settings only where a connection is opened. The schema is
// README.md's, its version PRAGMA user_version (Version), and the file carries Orvessa's
// application_id, so that another program's SQLite file is told apart.
//
// Nothing is written before the first player is made: opening reads, and makes nothing, not
// even the folder. A file that cannot be read is moved aside (dataFile::moveAside) and never
// written into; one of a newer Orvessa is left exactly as it is.
class Database
{
public:
    static constexpr int Version = 1;

    // How long a statement waits for another program's lock before it counts as busy: far
    // longer than another Orvessa holds it to write an answer (well under a millisecond), and
    // short, so that the thread soon comes back to whatever else waits (the program's end).
    static constexpr int BusyTimeoutMs = 250;

    explicit Database(const QString &folder);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString path() const { return m_path; }

    struct Opening
    {
        enum class Found {
            Nothing,     // no file: no players, and the file is made with the first one
            Sound,       // a sound database of this version, open for writing
            MovedAside,  // a file that could not be read, now at movedTo; as Nothing after
            Newer,       // a database of a newer Orvessa, left as it is: nothing can be kept
            CannotWrite, // the folder or the file cannot be written: nothing can be kept
            CannotRead,  // the file cannot be read now, nor moved aside: nothing can be kept
            NoDriver,    // Qt's SQLite driver is not installed: nothing can be kept
        };
        Found found = Found::Nothing;
        QList<Player> players;
        QString movedTo;
        QString detail; // for the log: what was found, in English

        bool canKeep() const
        {
            return found == Found::Nothing || found == Found::Sound || found == Found::MovedAside;
        }
    };
    // Reads the file as it is, checks it and opens it for writing. `now` names a file moved
    // aside.
    Opening open(const QDateTime &now = QDateTime::currentDateTime());

    enum class Outcome {
        Done,
        Busy,        // held by another program, or the disk did not take it: worth trying again
        Taken,       // a player of that name exists already
        Gone,        // the player is no longer there (removed by another program)
        CannotWrite, // the folder cannot be made or written: nothing can be kept
        Broken,      // the database refused it for good (damaged meanwhile)
    };
    struct Result
    {
        Outcome outcome = Outcome::Done;
        QString detail; // for the log, in English
        qint64 id = 0;  // a player made

        bool done() const { return outcome == Outcome::Done; }
    };

    // Makes a player, and the file with the first one. The name is checked already
    // (playerName::check); its key is held unique here too, against another program.
    Result addPlayer(const QString &name, int look, qint64 madeAt);
    Result renamePlayer(qint64 id, const QString &name);
    // Removes a player and every answer of theirs, leaving no copy of them in the file.
    Result removePlayer(qint64 id);
    // Commits one answer of a player, on its own.
    Result addAnswer(qint64 player, const Answer &answer);

    // The players, in the order they were made; nothing when the database cannot be read.
    std::optional<QList<Player>> players();
    // A player's knowledge, replayed from every answer of theirs; nothing when it cannot be read.
    std::optional<Knowledge> knowledge(qint64 player);

private:
    class Connection;

    Result make(const QDateTime &now);
    Result makeSchema(const QString &file);
    bool openForWriting(QString *detail);
    Opening setAside(const QString &why, const QDateTime &now);

    const QString m_folder;
    const QString m_path;
    std::unique_ptr<Connection> m_writer;
    std::optional<QSqlQuery> m_insertAnswer; // prepared once: the statement run most
};

} // namespace store
