// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Answer.h"
#include "Database.h"
#include "Knowledge.h"
#include "LocalDays.h"
#include "Player.h"
#include "PlayerName.h"
#include "StoreWorker.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

class QThread;

namespace store {

// The program's one store of players and their answers, for the windows' thread, which it
// never blocks: the disk is touched only by a worker on a thread of the store's own, and
// nothing is touched before open(). The windows draw; the store keeps and knows.
//
// A child plays as a guest, and nothing is kept, until a player is chosen. Each answer of the
// chosen player is handed to the worker at once and committed on its own as soon as the
// database takes it; the player's knowledge on this side is updated at once, so reading it
// never touches the disk either.
//
// Answers wait in memory while the database does not take them. Once they have waited
// Deadline with none taken, the store stops keeping this visit: what waits is dropped, the
// windows and the log are told once, and the child plays on.
class Store : public QObject
{
    Q_OBJECT
public:
    enum class Status {
        Closed,     // not opened yet
        Opening,    // the players are being read
        Guest,      // nobody chosen: nothing is kept
        Keeping,    // a player is chosen and their answers are kept
        NotKeeping, // nothing can be kept in this visit (whyNotKept says why)
    };

    // How long answers may wait, none taken, before this visit is no longer kept. Ordinary
    // holds are far shorter: another Orvessa writes an answer in well under a millisecond, a
    // disk wakes up within ten seconds. What lasts longer stays (a full disk, a program that
    // holds the database), and the family hears of it while the round in which it happened
    // is still played (twenty answers take a minute or two). Memory is no reason to stop
    // sooner: a whole day's answers take a few tens of kilobytes.
    static constexpr std::chrono::milliseconds Deadline{30000};

    // How long the program's end waits for the worker to write what waits and end its thread:
    // a write the database takes lasts a millisecond, one it does not at most
    // Database::BusyTimeoutMs, and one may be under way.
    static constexpr std::chrono::milliseconds EndWait{1000};

    explicit Store(QObject *parent = nullptr);
    // Writes what waits if the database takes it within EndWait, and ends the thread. Made and
    // gone before the application object goes (see threads/ThreadsEnd.h).
    ~Store() override;

    // The user's data folder for this program (~/.local/share/orvessa).
    static QString programFolder();

    // Starts the worker, which reads the players: playersRead, and trouble for what the start
    // window must tell. Once; the windows' first frame comes before it.
    void open(const QString &folder);

    Status status() const { return m_status; }
    QString whyNotKept() const { return m_whyNotKept; }
    // The database file, for the About box and the README; empty before open().
    QString path() const { return m_path; }

    // The players as last read, in the order they were made.
    QList<Player> players() const { return m_players; }

    // Whether a typed name may be a player's: trimmed, 1 to 24 characters, unique without
    // regard to case (playerName). The window refuses a name at once with why(); nothing is
    // stored.
    static playerName::Check checkName(const QString &typed, const QList<Player> &players, qint64 renaming = 0);

    // Player changes, each answered by playerAdded, playerRenamed or playerRemoved, or by
    // playerChangeFailed with the reason, then by playersRead. Removing a player removes every
    // answer of theirs.
    void addPlayer(const QString &name, int look);
    void renamePlayer(qint64 id, const QString &name);
    void removePlayer(qint64 id);

    // The player whose answers are kept from now on (0: nobody, a guest). Their knowledge is
    // read by the worker: knowledgeChanged once it is here (at once for a guest).
    void choosePlayer(qint64 id);
    qint64 chosenPlayer() const { return m_chosen; }
    // The chosen player among the players as last read; none for a guest.
    std::optional<Player> chosen() const;
    // The chosen player's knowledge, with every answer recorded so far; empty until read.
    const Knowledge &knowledge() const { return m_knowledge; }
    bool knowledgeIsRead() const { return m_knowledgeRead; }

    // One scored answer of the chosen player (nothing for a guest). Returns at once.
    void record(const Answer &answer);

    // Answers recorded and not in the database yet: 0 once every answer recorded is there.
    int waitingAnswers() const { return m_waiting; }

    // A deadline other than Deadline (a test's, to wait less).
    void setDeadline(std::chrono::milliseconds deadline);

signals:
    void statusChanged();
    void playersRead(const QList<store::Player> &players);
    void playerAdded(const store::Player &player);
    void playerRenamed(const store::Player &player);
    void playerRemoved(qint64 id);
    void playerChangeFailed(const QString &why);
    void knowledgeChanged();
    // Something the start window and the log must tell, once: a file moved aside, a newer
    // file, a folder that cannot be written, a visit that is not kept. In the program's
    // language; the log has it in English.
    void trouble(const QString &text);

private:
    void opened(const Database::Opening &opening);
    void changed(StoreWorker::Change change, const Database::Result &result, const Player &player);
    void knowledgeRead(quint64 request, const Knowledge &knowledge);
    void settled(int answers);
    void stopKeeping(const QString &detail);
    QString folderNotWritable() const;
    void setStatus(Status status, const QString &whyNotKept = {});
    void report(const QString &text, const QString &detail);
    bool canChangePlayers();
    // Hands a call to the worker, on its thread.
    template<class Call>
    void ask(Call call);

    QThread *m_thread = nullptr;
    StoreWorker *m_worker = nullptr;
    std::atomic<qint64> m_threadId{0}; // the worker thread's own number, to see it gone
    const std::shared_ptr<std::atomic<bool>> m_keeping;
    Status m_status = Status::Closed;
    QString m_whyNotKept;
    QString m_path;
    QList<Player> m_players;
    qint64 m_chosen = 0;
    Knowledge m_knowledge;
    bool m_knowledgeRead = false;
    quint64 m_request = 0;         // the last knowledge asked of the worker
    QList<Answer> m_sinceRequest; // answers recorded after it was asked: the worker's lacks them
    LocalDays m_days;             // the answers' days, without asking the time zone each time
    int m_waiting = 0;            // answers handed to the worker, not written yet
    std::chrono::milliseconds m_deadline = Deadline;
    QTimer m_noProgress;
};

} // namespace store
