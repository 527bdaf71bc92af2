// SPDX-License-Identifier: GPL-3.0-or-later
#include "Store.h"

#include "DataFile.h"
#include "threads/ThreadsEnd.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#include <unistd.h>

namespace store {

namespace {

// How long the end then waits for the thread to be gone (see ThreadsEnd.h for why).
constexpr std::chrono::milliseconds GoneWait(500);

// The thread of a store whose disk never answered at the program's end: it is never waited
// for and never freed (a running thread cannot be); the program's end takes it.
QThread *volatile leftBehind = nullptr; // kept, though never read: what the thread holds stays in reach

} // namespace

// Keeps the players, the chosen player's knowledge and the status on the caller's side, while a
// worker on its own thread does the database work. Calls go to the worker through ask and its
// replies come back as signals. open comes first, then choosePlayer, whose knowledge is loaded in
// the background; record updates memory at once and sends the answer to be written. When the
// worker refuses, or a whole deadline passes with nothing settled, stopKeeping ends the writing
// for this visit, but play and the knowledge in memory go on.
Store::Store(QObject *parent)
    : QObject(parent)
    , m_keeping(std::make_shared<std::atomic<bool>>(true))
    , m_noProgress(this)
{
    m_noProgress.setSingleShot(true);
    connect(&m_noProgress, &QTimer::timeout, this, [this] {
        stopKeeping(QStringLiteral("the database took no answer for %1 s").arg(m_deadline.count() / 1000.0));
    });
}

Store::~Store()
{
    // Without a call to open there is no thread to end.
    if (!m_thread)
        return;
    // Queued behind every call already made, so the answers sent before it have their turn first.
    // Nothing here calls quit: the wait below counts on finish to end the thread's loop.
    ask([worker = m_worker] { worker->finish(); });
    if (m_thread->wait(QDeadlineTimer(EndWait.count()))) {
        delete m_thread;
        // The id is written on the thread itself, so it is read only once wait has returned.
        threads::waitUntilGone(m_threadId, GoneWait);
        return;
    }
    // The disk holds the worker in a call. The worker, its connection and the thread stay as
    // they are (the worker's signals went with this store) and the process ends with them.
    qWarning("The disk did not answer: the program ends without the answers that waited for it.");
    leftBehind = m_thread;
}

QString Store::programFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void Store::open(const QString &folder)
{
    // The folder is settled by the first call; a later one changes nothing, even with another
    // folder.
    if (m_thread)
        return;
    m_path = QDir::toNativeSeparators(dataFile::pathIn(folder));
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("store"));
    // Made without a parent, since Qt does not move an object that has one to another thread.
    m_worker = new StoreWorker(folder, m_keeping);
    m_worker->moveToThread(m_thread);
    // With the worker as context this runs on the new thread, so gettid gives that thread's id and
    // not the caller's.
    connect(m_thread, &QThread::started, m_worker, [this] { m_threadId = gettid(); });
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &StoreWorker::opened, this, &Store::opened);
    connect(m_worker, &StoreWorker::changed, this, &Store::changed);
    // The list is replaced before the signal goes on, so a listener that calls chosen or addPlayer
    // works with the new players.
    connect(m_worker, &StoreWorker::playersRead, this, [this](const QList<Player> &players) {
        m_players = players;
        emit playersRead(players);
    });
    connect(m_worker, &StoreWorker::knowledgeRead, this, &Store::knowledgeRead);
    connect(m_worker, &StoreWorker::settled, this, &Store::settled);
    connect(m_worker, &StoreWorker::refused, this, &Store::stopKeeping);
    // Until opened replaces this status, canChangePlayers refuses every change.
    setStatus(Status::Opening);
    m_thread->start();
    ask([worker = m_worker] { worker->open(); });
}

playerName::Check Store::checkName(const QString &typed, const QList<Player> &players, qint64 renaming)
{
    return playerName::check(typed, players, renaming);
}

void Store::addPlayer(const QString &name, int look)
{
    // This compares with the last list read. A name that another program has added since is caught
    // by the database and comes back as Taken in changed.
    const playerName::Check check = checkName(name, m_players);
    if (!check.ok()) {
        emit playerChangeFailed(check.why());
        return;
    }
    if (!canChangePlayers())
        return;
    // The moment is taken here, so time spent waiting in the worker's queue does not shift it.
    ask([worker = m_worker, name = check.name, look, madeAt = QDateTime::currentMSecsSinceEpoch()] {
        worker->addPlayer(name, look, madeAt);
    });
}

void Store::renamePlayer(qint64 id, const QString &name)
{
    // The id leaves the player's own name out of the comparison, so changing only its case is
    // allowed.
    const playerName::Check check = checkName(name, m_players, id);
    if (!check.ok()) {
        emit playerChangeFailed(check.why());
        return;
    }
    if (!canChangePlayers())
        return;
    ask([worker = m_worker, id, name = check.name] { worker->renamePlayer(id, name); });
}

void Store::removePlayer(qint64 id)
{
    if (!canChangePlayers())
        return;
    // Unchosen before the removal is asked for, so no later answer is recorded for this player.
    // The choice stays a guest's even if the removal then fails.
    if (id == m_chosen)
        choosePlayer(0);
    ask([worker = m_worker, id] { worker->removePlayer(id); });
}

std::optional<Player> Store::chosen() const
{
    // A kept player's id is never 0, a guest's choice always.
    for (const Player &player : m_players)
        if (player.id == m_chosen)
            return player;
    // Also the result when the chosen player has gone from a newer list, though m_chosen still
    // holds the id.
    return std::nullopt;
}

void Store::choosePlayer(qint64 id)
{
    // An id that is not in the current list chooses a guest.
    const bool known = std::any_of(m_players.cbegin(), m_players.cend(), [id](const Player &p) { return p.id == id; });
    m_chosen = known ? id : 0;
    m_knowledge = Knowledge();
    // A guest knows nothing the store keeps, from the start.
    m_knowledgeRead = !m_chosen;
    m_sinceRequest.clear();
    // A new number makes replies still on their way out of date: after choices numbered 1 and 2,
    // knowledge that arrives for 1 is dropped by knowledgeRead.
    ++m_request;
    // Choosing a player neither ends the opening nor brings back keeping once it has stopped.
    if (m_status == Status::Guest || m_status == Status::Keeping)
        setStatus(m_chosen ? Status::Keeping : Status::Guest);
    // For a kept player knowledgeChanged waits until the load is back; a guest has nothing to wait
    // for.
    if (m_chosen)
        ask([worker = m_worker, id = m_chosen, request = m_request] { worker->load(id, request); });
    else
        emit knowledgeChanged();
}

void Store::record(const Answer &answer)
{
    if (!isValid(answer)) {
        qWarning("An answer with a region %d, a skill %d and an exercise %d is not kept.", answer.region,
                 int(answer.skill), int(answer.exercise));
        return;
    }
    // A guest's answers are not counted even in memory.
    if (!m_chosen)
        return;
    // Memory comes before the status check, so the map follows the game even when nothing is being
    // written.
    m_knowledge.apply(answer, m_days.of(answer.at));
    // The load was asked for before this answer's write, so the answer is set aside to be added to
    // what the load brings.
    if (!m_knowledgeRead)
        m_sinceRequest.append(answer);
    if (m_status != Status::Keeping)
        return;
    ++m_waiting;
    // Started only when idle: restarting it at each answer would let steady play put off the
    // deadline for as long as it lasts.
    if (!m_noProgress.isActive())
        m_noProgress.start(m_deadline);
    ask([worker = m_worker, player = m_chosen, answer] { worker->write(player, answer); });
}

void Store::setDeadline(std::chrono::milliseconds deadline)
{
    m_deadline = deadline;
}

void Store::opened(const Database::Opening &opening)
{
    using Found = Database::Opening::Found;
    // Set before the status, so a listener to statusChanged already finds the players.
    m_players = opening.players;
    switch (opening.found) {
    case Found::Nothing:
    case Found::Sound:
        setStatus(Status::Guest);
        break;
    case Found::MovedAside:
        setStatus(Status::Guest);
        report(tr("I progressi salvati non si potevano leggere: il file è stato messo da parte così com'era (%1) "
                  "e si ricomincia da capo.")
                   .arg(QFileInfo(opening.movedTo).fileName()),
               QStringLiteral("%1; it is kept as %2, and a new one is made with the next player").arg(opening.detail, opening.movedTo));
        break;
    case Found::Newer:
        // setStatus goes before report, which reads the reason from m_whyNotKept; the cases below
        // keep the same order.
        setStatus(Status::NotKeeping, tr("I progressi sono stati salvati da una versione più recente di Orvessa: "
                                         "questa non li tocca e non salva niente."));
        report(m_whyNotKept, QStringLiteral("%1 was written by a newer Orvessa (%2): it is left as it is and nothing is kept")
                                 .arg(m_path, opening.detail));
        break;
    case Found::CannotWrite:
        setStatus(Status::NotKeeping, folderNotWritable());
        report(m_whyNotKept, QStringLiteral("nothing is kept: %1").arg(opening.detail));
        break;
    case Found::CannotRead:
        setStatus(Status::NotKeeping, tr("Il file dei progressi %1 non si può leggere: si gioca senza salvare niente.")
                                          .arg(m_path));
        report(m_whyNotKept, QStringLiteral("nothing is kept: %1 cannot be read: %2").arg(m_path, opening.detail));
        break;
    case Found::NoDriver:
        setStatus(Status::NotKeeping, tr("Manca il modulo SQLite di Qt: si gioca senza salvare niente."));
        report(m_whyNotKept, QStringLiteral("nothing is kept: %1").arg(opening.detail));
        break;
    }
    // Sent last and in every case, so listeners get a list, and a status that already says whether
    // players can be changed.
    emit playersRead(m_players);
}

void Store::changed(StoreWorker::Change change, const Database::Result &result, const Player &player)
{
    using Outcome = Database::Outcome;
    switch (result.outcome) {
    case Outcome::Done:
        if (change == StoreWorker::Change::Add)
            emit playerAdded(player);
        else if (change == StoreWorker::Change::Rename)
            emit playerRenamed(player);
        else
            emit playerRemoved(player.id);
        return;
    case Outcome::Busy:
        emit playerChangeFailed(tr("Il file dei progressi è occupato: riprova fra un momento."));
        // Only Busy and Broken leave the switch by break and reach the log line at the end.
        break;
    case Outcome::Taken:
        // The check is filled in by hand to reuse its wording, so the message matches the one
        // given while typing.
        emit playerChangeFailed(playerName::Check{player.name, playerName::Refusal::Taken, player.name}.why());
        return;
    case Outcome::Gone:
        emit playerChangeFailed(tr("Questo giocatore non c'è più."));
        return;
    case Outcome::CannotWrite:
        setStatus(Status::NotKeeping, folderNotWritable());
        report(m_whyNotKept, QStringLiteral("nothing is kept: %1").arg(result.detail));
        emit playerChangeFailed(m_whyNotKept);
        return;
    case Outcome::Broken:
        emit playerChangeFailed(tr("Il giocatore non si è potuto salvare."));
        break;
    }
    qWarning("A player could not be changed in %s: %s", qPrintable(m_path), qPrintable(result.detail));
}

void Store::knowledgeRead(quint64 request, const Knowledge &knowledge)
{
    if (request != m_request)
        return;
    m_knowledge = knowledge;
    // Replayed on top in the order given, since the schedule depends on it.
    for (const Answer &answer : std::as_const(m_sinceRequest))
        m_knowledge.apply(answer, m_days.of(answer.at));
    m_sinceRequest.clear();
    m_knowledgeRead = true;
    emit knowledgeChanged();
}

void Store::settled(int answers)
{
    // Replies can still arrive after stopKeeping has set the count to zero; they must not start
    // the timer again.
    if (m_waiting == 0)
        return;
    // With five waiting, two settled leave three, and those get a whole new deadline.
    m_waiting = std::max(0, m_waiting - answers);
    if (m_waiting == 0)
        m_noProgress.stop();
    else
        m_noProgress.start(m_deadline);
}

void Store::stopKeeping(const QString &detail)
{
    // The timer and the worker's refusal can both lead here; the first reason stands and is
    // reported once.
    if (m_status == Status::NotKeeping)
        return;
    *m_keeping = false;
    m_waiting = 0;
    m_noProgress.stop();
    setStatus(Status::NotKeeping, tr("Le risposte di questa visita non vengono salvate: il file dei progressi non le accetta."));
    report(m_whyNotKept, QStringLiteral("this visit is no longer kept in %1: %2").arg(m_path, detail));
}

QString Store::folderNotWritable() const
{
    return tr("Non si può scrivere nella cartella %1: si gioca senza salvare niente.")
        .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()));
}

void Store::setStatus(Status status, const QString &whyNotKept)
{
    // A change of reason alone still counts as a change. Both members are set before the signal,
    // so listeners read a matching pair.
    if (status == m_status && whyNotKept == m_whyNotKept)
        return;
    m_status = status;
    m_whyNotKept = whyNotKept;
    emit statusChanged();
}

void Store::report(const QString &text, const QString &detail)
{
    // The detail goes through "%s" because a path in it may hold a percent sign, which would be
    // read as a format.
    qWarning("%s", qPrintable(detail));
    emit trouble(text);
}

bool Store::canChangePlayers()
{
    if (m_status == Status::Guest || m_status == Status::Keeping)
        return true;
    // The reason is sent from here, so callers simply return on false.
    emit playerChangeFailed(m_status == Status::NotKeeping ? m_whyNotKept
                                                           : tr("I giocatori non sono ancora pronti: riprova fra un momento."));
    return false;
}

// The worker lives on another thread, so the call is queued, runs in the order asked and returns
// nothing here. Calls carry copies of what they need, as the store's members may have changed by
// the time they run. There must be a worker, so open comes before any use.
template<class Call>
void Store::ask(Call call)
{
    QMetaObject::invokeMethod(m_worker, std::move(call));
}

} // namespace store
