// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreWorker.h"

#include <QThread>

namespace store {

// Runs the database calls one after another and reports their outcomes by signal. open() must come
// first and finish() last, since m_database exists only between them. New answers join the end of
// m_waiting through write(), and writeWaiting() takes them from the front, either at once or when
// m_retry fires. Each player change is followed by a fresh read of the list.
StoreWorker::StoreWorker(const QString &folder, std::shared_ptr<std::atomic<bool>> keeping)
    : m_folder(folder)
    , m_keeping(std::move(keeping))
    , m_retry(this)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &StoreWorker::writeWaiting);
}

StoreWorker::~StoreWorker() = default;

void StoreWorker::open()
{
    m_database = std::make_unique<Database>(m_folder);
    emit opened(m_database->open());
}

void StoreWorker::addPlayer(const QString &name, int look, qint64 madeAt)
{
    const Database::Result result = m_database->addPlayer(name, look, madeAt);
    emit changed(Change::Add, result, {result.id, name, look, madeAt});
    readPlayers();
}

void StoreWorker::renamePlayer(qint64 id, const QString &name)
{
    emit changed(Change::Rename, m_database->renamePlayer(id, name), {id, name, 0, 0});
    readPlayers();
}

void StoreWorker::removePlayer(qint64 id)
{
    const qsizetype before = m_waiting.size();
    m_waiting.removeIf([id](const Waiting &waiting) { return waiting.player == id; });
    // Dropped answers count as settled too, or the count of waiting answers would never return to
    // 0.
    if (m_waiting.size() < before)
        emit settled(int(before - m_waiting.size()));
    emit changed(Change::Remove, m_database->removePlayer(id), {id, {}, 0, 0});
    readPlayers();
}

void StoreWorker::load(qint64 player, quint64 request)
{
    std::optional<Knowledge> knowledge = m_database->knowledge(player);
    if (!knowledge) {
        qWarning("The answers of player %lld could not be read from %s: only this visit's are shown.", player,
                 qPrintable(m_database->path()));
        knowledge = Knowledge();
    }
    // No answer is counted twice: writeWaiting() takes one off the list as soon as the database
    // has it.
    for (const Waiting &waiting : std::as_const(m_waiting))
        if (waiting.player == player)
            knowledge->apply(waiting.answer);
    emit knowledgeRead(request, *knowledge);
}

void StoreWorker::write(qint64 player, const Answer &answer)
{
    m_waiting.append({player, answer});
    // While a retry is pending the front answer is held up, so a new one only queues behind it,
    // which keeps the order.
    if (!m_retry.isActive())
        writeWaiting();
}

void StoreWorker::writeWaiting()
{
    int written = 0;
    while (!m_waiting.isEmpty()) {
        // Checked before every answer, because another thread may clear the flag between two
        // writes.
        if (!*m_keeping) {
            m_waiting.clear();
            break;
        }
        const Waiting &first = m_waiting.constFirst();
        const Database::Result result = m_database->addAnswer(first.player, first.answer);
        if (result.outcome == Database::Outcome::Busy) {
            m_retry.start(RetryMs);
            break;
        }
        if (!result.done()) {
            m_waiting.clear();
            emit refused(result.detail);
            break;
        }
        m_waiting.removeFirst();
        ++written;
    }
    // With three waiting and the third met by Busy, this reports 2 and the third stays in front
    // for the retry.
    if (written > 0)
        emit settled(written);
}

void StoreWorker::finish()
{
    // No later retry can come, so the first answer not taken ends the loop, whatever the reason.
    m_retry.stop();
    while (*m_keeping && !m_waiting.isEmpty()
           && m_database->addAnswer(m_waiting.constFirst().player, m_waiting.constFirst().answer).done())
        m_waiting.removeFirst();
    if (*m_keeping && !m_waiting.isEmpty())
        qWarning("%lld answers could not be kept at the program's end: the database did not take them.",
                 qlonglong(m_waiting.size()));
    m_waiting.clear();
    m_database.reset();
    QThread::currentThread()->quit();
}

void StoreWorker::readPlayers()
{
    // A failed read sends nothing, as an empty list would look like having no players.
    if (const std::optional<QList<Player>> players = m_database->players())
        emit playersRead(*players);
}

} // namespace store
