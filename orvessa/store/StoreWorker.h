// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Answer.h"
#include "Database.h"
#include "Knowledge.h"
#include "Player.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>

namespace store {

// Everything of the store that touches the disk, on the store's own thread: the Store calls
// it by queued calls and hears from it by signals, so that no window ever waits on the disk.
//
// Answers wait here, in the order given, until the database takes them, each committed on its
// own as soon as it can be. One the database does not take yet (another program holds it, the
// disk is full or does not answer) is tried again RetryMs later, the others behind it. Whether
// to go on trying is the Store's call: it clears `keeping` when the answers have waited too
// long, and what waits is then dropped.
class StoreWorker : public QObject
{
    Q_OBJECT
public:
    // How soon an answer the database did not take is tried again.
    static constexpr int RetryMs = 250;

    enum class Change { Add, Rename, Remove };

    StoreWorker(const QString &folder, std::shared_ptr<std::atomic<bool>> keeping);
    ~StoreWorker() override;

    void open();
    void addPlayer(const QString &name, int look, qint64 madeAt);
    void renamePlayer(qint64 id, const QString &name);
    // Its answers still waiting go with it.
    void removePlayer(qint64 id);
    // A player's knowledge: the answers in the database and those still waiting.
    void load(qint64 player, quint64 request);
    void write(qint64 player, const store::Answer &answer);
    // The program ends: what waits is written if the database takes it now, the connection
    // closes and the thread ends.
    void finish();

signals:
    void opened(const store::Database::Opening &opening);
    void changed(store::StoreWorker::Change change, const store::Database::Result &result,
                 const store::Player &player);
    void playersRead(const QList<store::Player> &players);
    void knowledgeRead(quint64 request, const store::Knowledge &knowledge);
    // Answers that no longer wait: written, or gone with their player.
    void settled(int answers);
    // The database refuses answers for good (damaged, or the player removed meanwhile).
    void refused(const QString &detail);

private:
    struct Waiting
    {
        qint64 player;
        Answer answer;
    };

    void writeWaiting();
    void readPlayers();

    const QString m_folder;
    const std::shared_ptr<std::atomic<bool>> m_keeping;
    std::unique_ptr<Database> m_database; // made on this thread, where it is used
    QList<Waiting> m_waiting;
    QTimer m_retry;
};

} // namespace store
