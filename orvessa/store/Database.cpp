// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include "DataFile.h"
#include "LocalDays.h"
#include "PlayerName.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariant>

#include <atomic>

namespace store {

namespace {

const QString Driver = QStringLiteral("QSQLITE");

// SQLite's result codes that tell what to do next (the driver reports the extended codes;
// their low byte is the primary one). https://sqlite.org/rescode.html
constexpr int SqliteError = 1;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteConstraint = 19;
constexpr int SqliteNotADatabase = 26;
constexpr int SqliteConstraintForeignKey = 787;
constexpr int SqliteConstraintUnique = 2067;

// The check a file passes at every start. quick_check reads every page and checks the
// structure of every table and index: what a cut or torn file, or another program's bytes,
// show. integrity_check also matches each index against its table, damage none of those
// leave, and takes three to four times as long (bench_latency's BM_StoreCheck: 16 against
// 56 ms for a year of daily play). A classroom's twenty children make twenty times that.
const QString Check = QStringLiteral("quick_check");

// A check at the start may meet another program's recovery of the log: it waits longer
// than a write does, once.
constexpr int CheckBusyTimeoutMs = 2000;

// The schema of version 1. Written for SQLite and any server database alike: INTEGER PRIMARY
// KEY is SQLite's row number (a server's identity column), the rest is standard SQL. The names'
// lengths are those of the name's rule.
static_assert(playerName::MaxCodePoints == 96, "the schema holds names of 96 code points");
const char *const Schema[] = {
    "CREATE TABLE player ("
    " id INTEGER PRIMARY KEY,"
    " name VARCHAR(96) NOT NULL,"
    " name_key VARCHAR(288) NOT NULL UNIQUE,"
    " look SMALLINT NOT NULL CHECK (look >= 0),"
    " made_at BIGINT NOT NULL)",
    "CREATE TABLE answer ("
    " id INTEGER PRIMARY KEY,"
    " player_id INTEGER NOT NULL REFERENCES player (id),"
    " answered_at BIGINT NOT NULL,"
    " exercise SMALLINT NOT NULL CHECK (exercise BETWEEN 2 AND 5),"
    " region SMALLINT NOT NULL CHECK (region BETWEEN 0 AND 19),"
    " skill SMALLINT NOT NULL CHECK (skill BETWEEN 1 AND 4),"
    " correct SMALLINT NOT NULL CHECK (correct IN (0, 1)),"
    " first_try SMALLINT NOT NULL CHECK (first_try IN (0, 1)))",
    "CREATE INDEX answer_by_player ON answer (player_id, skill, answered_at)",
};

int nativeCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt();
}

// Whether the file itself is at fault, not the disk nor another program: it is then moved
// aside. A generic error here is a schema that is not ours ("no such table").
bool fileAtFault(const QSqlError &error)
{
    const int primary = nativeCode(error) & 0xff;
    return primary == SqliteCorrupt || primary == SqliteNotADatabase || primary == SqliteError;
}

Database::Outcome outcomeOf(const QSqlError &error)
{
    const int code = nativeCode(error);
    if (code == SqliteConstraintUnique)
        return Database::Outcome::Taken;
    if (code == SqliteConstraintForeignKey)
        return Database::Outcome::Gone;
    const int primary = code & 0xff;
    if (primary == SqliteCorrupt || primary == SqliteNotADatabase || primary == SqliteConstraint
        || primary == SqliteError)
        return Database::Outcome::Broken;
    // Busy, locked, a full disk, a disk that failed to read or write, a file made read-only:
    // all may pass.
    return Database::Outcome::Busy;
}

Database::Result failure(const QSqlError &error)
{
    return {outcomeOf(error), error.text(), 0};
}

// Runs one statement with its values bound.
std::optional<QSqlError> run(QSqlQuery &query, const QString &sql, const QVariantList &values = {})
{
    if (!query.prepare(sql))
        return query.lastError();
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values.at(i));
    if (!query.exec())
        return query.lastError();
    return std::nullopt;
}

// A setting, or a question, of the connection's own: its text never holds input.
std::optional<QSqlError> pragma(QSqlDatabase &db, const QString &setting, QVariant *answer = nullptr)
{
    QSqlQuery query(db);
    if (const auto error = run(query, QStringLiteral("PRAGMA ") + setting))
        return error;
    if (answer)
        *answer = query.next() ? query.value(0) : QVariant();
    return std::nullopt;
}

std::optional<QList<Player>> readPlayers(QSqlDatabase &db, QSqlError *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const auto failed = run(query, QStringLiteral("SELECT id, name, look, made_at FROM player ORDER BY made_at, id"))) {
        *error = *failed;
        return std::nullopt;
    }
    QList<Player> players;
    while (query.next())
        players.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toInt(),
                        query.value(3).toLongLong()});
    if (query.lastError().isValid()) {
        *error = query.lastError();
        return std::nullopt;
    }
    return players;
}

// What a read-only look at a file of ours finds.
struct Look
{
    std::optional<QSqlError> error; // the look failed
    int version = 0;
    QString check; // the check's first line: "ok" for a sound file
    std::optional<QList<Player>> players;
};

Look lookAt(QSqlDatabase &db)
{
    Look look;
    QVariant version;
    look.error = pragma(db, QStringLiteral("busy_timeout = %1").arg(CheckBusyTimeoutMs));
    if (!look.error)
        look.error = pragma(db, QStringLiteral("user_version"), &version);
    look.version = version.toInt();
    if (look.error || look.version != Database::Version)
        return look;
    QVariant checked;
    look.error = pragma(db, Check, &checked);
    look.check = checked.toString();
    if (look.error || look.check != QLatin1String("ok"))
        return look;
    QSqlError error;
    look.players = readPlayers(db, &error);
    if (!look.players)
        look.error = error;
    return look;
}

} // namespace

// One named connection, closed and forgotten with its owner. Queries on it must be gone first.
class Database::Connection
{
public:
    enum class Mode { ReadOnly, ReadWrite };

    // Opens an existing file: a file that is gone meanwhile is not made again.
    Connection(const QString &file, Mode mode)
        : m_name(QStringLiteral("orvessa-store-%1").arg(++s_connections))
    {
        m_db = QSqlDatabase::addDatabase(Driver, m_name);
        const QString uri = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)
                            + (mode == Mode::ReadOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
        m_db.setDatabaseName(uri);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        m_db.open();
    }

    ~Connection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase &db() { return m_db; }

private:
    static inline std::atomic<int> s_connections{0};
    const QString m_name;
    QSqlDatabase m_db;
};

Database::Database(const QString &folder)
    : m_folder(folder)
    , m_path(dataFile::pathIn(folder))
{
}

Database::~Database() = default;

Database::Opening Database::open(const QDateTime &now)
{
    using Found = Opening::Found;
    m_insertAnswer.reset();
    m_writer.reset();
    if (!QSqlDatabase::isDriverAvailable(Driver))
        return {Found::NoDriver, {}, {}, QStringLiteral("Qt's SQLite driver (QSQLITE) is not installed")};

    const dataFile::Header header = dataFile::readHeader(m_path);
    switch (header.kind) {
    case dataFile::Header::Kind::Missing:
        if (const QString problem = dataFile::folderProblem(m_folder); !problem.isEmpty())
            return {Found::CannotWrite, {}, {}, problem};
        return {};
    case dataFile::Header::Kind::NotAFile:
        return setAside(QStringLiteral("it is not a file"), now);
    case dataFile::Header::Kind::Unreadable:
        return {Found::CannotRead, {}, {}, header.error};
    case dataFile::Header::Kind::NotSQLite:
        return setAside(QStringLiteral("it is not a SQLite database"), now);
    case dataFile::Header::Kind::Foreign:
        return setAside(QStringLiteral("it is another program's SQLite database"), now);
    case dataFile::Header::Kind::Ours:
        if (header.userVersion > Version)
            return {Found::Newer, {}, {}, QStringLiteral("version %1 of the database").arg(header.userVersion)};
        break;
    }

    // A look through a read-only connection, which writes nothing into the file whatever it
    // finds: a damaged file is then moved aside exactly as it was.
    const QStringList companions = dataFile::companionsOf(m_path);
    Look look;
    {
        Connection reader(m_path, Connection::Mode::ReadOnly);
        if (!reader.isOpen())
            return {Found::CannotRead, {}, {}, reader.db().lastError().text()};
        look = lookAt(reader.db());
    }
    if (look.error && !fileAtFault(*look.error))
        return {Found::CannotRead, {}, {}, look.error->text()};
    if (look.version > Version)
        return {Found::Newer, {}, {}, QStringLiteral("version %1 of the database").arg(look.version)};
    if (!look.players) {
        dataFile::removeCompanionsMadeSince(m_path, companions);
        return setAside(look.error ? look.error->text()
                        : look.version != Version
                            ? QStringLiteral("version %1 is no version of Orvessa's database").arg(look.version)
                            : QStringLiteral("the check found it damaged: %1").arg(look.check),
                        now);
    }

    if (const QString problem = dataFile::folderProblem(m_folder); !problem.isEmpty())
        return {Found::CannotWrite, {}, {}, problem};
    if (!QFileInfo(m_path).isWritable())
        return {Found::CannotWrite, {}, {}, QStringLiteral("%1 cannot be written").arg(m_path)};
    QString detail;
    if (!openForWriting(&detail))
        return {Found::CannotWrite, {}, {}, detail};
    return {Found::Sound, *look.players, {}, {}};
}

Database::Opening Database::setAside(const QString &why, const QDateTime &now)
{
    QString error;
    const QString movedTo = dataFile::moveAside(m_path, now, &error);
    if (movedTo.isEmpty())
        return {Opening::Found::CannotRead, {}, {},
                QStringLiteral("%1 cannot be read (%2) nor moved aside: %3").arg(m_path, why, error)};
    return {Opening::Found::MovedAside, {}, movedTo, QStringLiteral("%1 could not be read: %2").arg(m_path, why)};
}

bool Database::openForWriting(QString *detail)
{
    auto writer = std::make_unique<Connection>(m_path, Connection::Mode::ReadWrite);
    if (!writer->isOpen()) {
        *detail = writer->db().lastError().text();
        return false;
    }
    // The log lets a reader run beside a writer, and with synchronous=NORMAL keeps every
    // committed answer through a killed program (a power cut may take the last ones). A
    // removed player leaves no copy behind in the file's free pages.
    for (const QString &setting :
         {QStringLiteral("journal_mode = WAL"), QStringLiteral("synchronous = NORMAL"),
          QStringLiteral("busy_timeout = %1").arg(BusyTimeoutMs), QStringLiteral("foreign_keys = ON"),
          QStringLiteral("secure_delete = ON")}) {
        if (const auto error = pragma(writer->db(), setting)) {
            *detail = error->text();
            return false;
        }
    }
    QSqlQuery insert(writer->db());
    if (!insert.prepare(QStringLiteral(
            "INSERT INTO answer (player_id, answered_at, exercise, region, skill, correct, first_try)"
            " VALUES (?, ?, ?, ?, ?, ?, ?)"))) {
        *detail = insert.lastError().text();
        return false;
    }
    m_writer = std::move(writer);
    m_insertAnswer = std::move(insert);
    return true;
}

Database::Result Database::make(const QDateTime &now)
{
    if (m_writer)
        return {};
    if (const QString problem = dataFile::folderProblem(m_folder); !problem.isEmpty())
        return {Outcome::CannotWrite, problem, 0};
    if (!QDir().mkpath(m_folder))
        return {Outcome::CannotWrite, QStringLiteral("%1 cannot be made").arg(m_folder), 0};

    if (!QFileInfo::exists(m_path)) {
        // A log left without its database would be read into the new one as its own.
        QString error;
        const QString kept = dataFile::moveAsideCompanions(m_path, now, &error);
        if (!kept.isEmpty())
            qInfo("The companions of a database that is gone are kept beside %s.", qPrintable(kept));
        else if (!error.isEmpty())
            return {Outcome::CannotWrite, error, 0};

        // The file is made whole under a name of its own, then put in place: a program killed
        // meanwhile leaves no empty or half-made database to be taken for a damaged one.
        QTemporaryFile made(m_path + QStringLiteral(".XXXXXX"));
        if (!made.open())
            return {Outcome::CannotWrite, made.errorString(), 0};
        made.close();
        if (const Result schema = makeSchema(made.fileName()); !schema.done())
            return schema;
        if (dataFile::moveWithoutReplacing(made.fileName(), m_path, &error))
            made.setAutoRemove(false);
        // Otherwise another program made it at the same moment: it is used as it is.
    }
    const Opening opening = open(now);
    if (opening.found != Opening::Found::Sound)
        return {opening.found == Opening::Found::CannotWrite ? Outcome::CannotWrite : Outcome::Broken,
                opening.detail, 0};
    return {};
}

Database::Result Database::makeSchema(const QString &file)
{
    Connection maker(file, Connection::Mode::ReadWrite);
    if (!maker.isOpen())
        return {Outcome::CannotWrite, maker.db().lastError().text(), 0};
    QSqlQuery query(maker.db());
    std::optional<QSqlError> error = run(query, QStringLiteral("BEGIN"));
    if (!error)
        error = pragma(maker.db(), QStringLiteral("application_id = %1").arg(dataFile::ApplicationId));
    for (const char *statement : Schema)
        if (!error)
            error = run(query, QLatin1String(statement));
    if (!error)
        error = pragma(maker.db(), QStringLiteral("user_version = %1").arg(Version));
    if (!error)
        error = run(query, QStringLiteral("COMMIT"));
    if (error)
        return {Outcome::CannotWrite, error->text(), 0};
    return {};
}

Database::Result Database::addPlayer(const QString &name, int look, qint64 madeAt)
{
    if (const Result made = make(QDateTime::currentDateTime()); !made.done())
        return made;
    QSqlQuery query(m_writer->db());
    if (const auto error = run(query, QStringLiteral("INSERT INTO player (name, name_key, look, made_at) VALUES (?, ?, ?, ?)"),
                               {name, playerName::key(name), look, madeAt}))
        return failure(*error);
    return {Outcome::Done, {}, query.lastInsertId().toLongLong()};
}

Database::Result Database::renamePlayer(qint64 id, const QString &name)
{
    if (!m_writer)
        return {Outcome::Gone, {}, 0};
    QSqlQuery query(m_writer->db());
    if (const auto error = run(query, QStringLiteral("UPDATE player SET name = ?, name_key = ? WHERE id = ?"),
                               {name, playerName::key(name), id}))
        return failure(*error);
    if (query.numRowsAffected() == 0)
        return {Outcome::Gone, {}, 0};
    return {Outcome::Done, {}, id};
}

Database::Result Database::removePlayer(qint64 id)
{
    if (!m_writer)
        return {Outcome::Gone, {}, 0};
    QSqlQuery query(m_writer->db());
    std::optional<QSqlError> error = run(query, QStringLiteral("BEGIN IMMEDIATE"));
    if (error)
        return failure(*error);
    error = run(query, QStringLiteral("DELETE FROM answer WHERE player_id = ?"), {id});
    if (!error)
        error = run(query, QStringLiteral("DELETE FROM player WHERE id = ?"), {id});
    const bool removed = !error && query.numRowsAffected() > 0;
    if (!error)
        error = run(query, QStringLiteral("COMMIT"));
    if (error) {
        QSqlQuery rollback(m_writer->db());
        run(rollback, QStringLiteral("ROLLBACK"));
        return failure(*error);
    }
    // What was removed leaves the log too. Readers of another program may keep part of it
    // there a while; it goes with the log's next reset.
    pragma(m_writer->db(), QStringLiteral("wal_checkpoint(TRUNCATE)"));
    return removed ? Result{Outcome::Done, {}, id} : Result{Outcome::Gone, {}, 0};
}

Database::Result Database::addAnswer(qint64 player, const Answer &answer)
{
    if (!m_writer)
        return {Outcome::Gone, {}, 0};
    QSqlQuery &insert = *m_insertAnswer;
    const QVariantList values{player, answer.at, int(answer.exercise), answer.region, int(answer.skill),
                              answer.correct ? 1 : 0, answer.firstTry ? 1 : 0};
    for (qsizetype i = 0; i < values.size(); ++i)
        insert.bindValue(int(i), values.at(i));
    // On its own, outside any transaction: committed as soon as the statement ends.
    if (!insert.exec())
        return failure(insert.lastError());
    return {};
}

std::optional<QList<Player>> Database::players()
{
    if (!m_writer)
        return QList<Player>();
    QSqlError error;
    return readPlayers(m_writer->db(), &error);
}

std::optional<Knowledge> Database::knowledge(qint64 player)
{
    Knowledge knowledge;
    if (!m_writer)
        return knowledge;
    QSqlQuery query(m_writer->db());
    query.setForwardOnly(true);
    // In the index's order: each region's answers of a skill come in time order, as the
    // schedule needs them.
    if (run(query, QStringLiteral("SELECT answered_at, exercise, region, skill, correct, first_try FROM answer"
                                  " WHERE player_id = ? ORDER BY skill, answered_at, id"),
            {player}))
        return std::nullopt;
    LocalDays days;
    // SQLite hands every integer over as 64 bits: read as such, a value needs no conversion.
    const auto number = [&query](int column) { return query.value(column).toLongLong(); };
    while (query.next()) {
        const Answer answer{number(0), Exercise(number(1)), int(number(2)), Skill(number(3)), number(4) != 0,
                            number(5) != 0};
        knowledge.apply(answer, days.of(answer.at));
    }
    if (query.lastError().isValid())
        return std::nullopt;
    return knowledge;
}

} // namespace store
