// SPDX-License-Identifier: GPL-3.0-or-later
// The players' database on the test's own thread: what is written and when, its schema, files
// that cannot be read, names as typed, and two programs on one file.
#include "StoreTestSupport.h"

#include "store/DataFile.h"
#include "store/Database.h"
#include "store/Knowledge.h"
#include "store/PlayerName.h"

#include <QTemporaryDir>
#include <QtTest>

#include <random>
#include <thread>

using store::Database;
using Found = store::Database::Opening::Found;
using Outcome = store::Database::Outcome;
using testing::answerNumber;
using testing::Peek;

Q_DECLARE_METATYPE(Found)

namespace {

// The moment files found unreadable are moved aside in these tests, and the name they take.
const QDateTime MovedAt(QDate(2026, 3, 1), QTime(10, 15, 0));
const QString MovedName = QStringLiteral("orvessa-2026-03-01-101500.sqlite");

// A database of ours with one player and `answers` answers, closed.
void makeOurs(const QString &folder, int answers = 300)
{
    Database database(folder);
    database.open();
    const Database::Result player = database.addPlayer(QStringLiteral("Ana"), 1, 1767225600000);
    for (int i = 0; i < answers; ++i)
        database.addAnswer(player.id, answerNumber(i));
}

// What a bad file of a row is made of, in its folder.
enum class Bad {
    RandomBytes,
    Empty,
    ShortHeader,
    Truncated,
    DamagedPage,
    DamagedWithItsLog,
    AnotherProgram,
    OurMarkNoVersion,
    AFolder,
};

void makeBad(Bad bad, const QString &folder)
{
    const QString path = store::dataFile::pathIn(folder);
    switch (bad) {
    case Bad::RandomBytes: {
        std::mt19937 random(7);
        QByteArray bytes(5000, '\0');
        for (char &byte : bytes)
            byte = char(random());
        testing::writeBytes(path, bytes);
        break;
    }
    case Bad::Empty:
        testing::writeBytes(path, {});
        break;
    case Bad::ShortHeader: {
        makeOurs(folder);
        testing::writeBytes(path, testing::bytesOf(path).left(60));
        break;
    }
    case Bad::Truncated: {
        makeOurs(folder);
        const QByteArray whole = testing::bytesOf(path);
        testing::writeBytes(path, whole.left(whole.size() / 2));
        break;
    }
    case Bad::DamagedPage:
    case Bad::DamagedWithItsLog: {
        makeOurs(folder);
        QByteArray bytes = testing::bytesOf(path);
        // The fourth page, the answers' table: its header and cells become noise.
        const int pageSize = 4096;
        QVERIFY(bytes.size() > 5 * pageSize);
        for (int i = 3 * pageSize; i < 4 * pageSize; ++i)
            bytes[i] = char(0xA5 ^ (i & 0xFF));
        testing::writeBytes(path, bytes);
        if (bad == Bad::DamagedWithItsLog)
            testing::writeBytes(path + QStringLiteral("-wal"), QByteArray(1000, 'w'));
        break;
    }
    case Bad::AnotherProgram: {
        Peek other(path);
        QVERIFY(other.exec(QStringLiteral("CREATE TABLE note (id INTEGER PRIMARY KEY, text VARCHAR(80))")));
        QVERIFY(other.exec(QStringLiteral("INSERT INTO note (text) VALUES ('shopping')")));
        break;
    }
    case Bad::OurMarkNoVersion: {
        Peek other(path);
        QVERIFY(other.exec(QStringLiteral("PRAGMA application_id = %1").arg(store::dataFile::ApplicationId)));
        QVERIFY(other.exec(QStringLiteral("CREATE TABLE player (id INTEGER PRIMARY KEY)")));
        break;
    }
    case Bad::AFolder:
        QVERIFY(QDir(folder).mkpath(store::dataFile::FileName));
        testing::writeBytes(path + QStringLiteral("/inside.txt"), "kept");
        break;
    }
}

// The folder's files, with the database's names as they are once moved aside.
QMap<QString, QByteArray> movedAside(const QMap<QString, QByteArray> &files)
{
    QMap<QString, QByteArray> moved;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QString name = it.key();
        if (name.startsWith(store::dataFile::FileName))
            name.replace(0, store::dataFile::FileName.size(), MovedName);
        moved.insert(name, it.value());
    }
    return moved;
}

} // namespace

Q_DECLARE_METATYPE(Bad)

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Until a first player is made, opening and reading write nothing, not even the folder.
    void nothingIsWrittenBeforeTheFirstPlayer()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.filePath(QStringLiteral("share/orvessa"));
        {
            Database database(folder);
            const Database::Opening opening = database.open();
            QCOMPARE(opening.found, Found::Nothing);
            QVERIFY(opening.canKeep());
            QVERIFY(opening.players.isEmpty());
            QCOMPARE(database.players(), QList<store::Player>());
            QVERIFY(database.knowledge(1) == store::Knowledge());
        }
        QVERIFY(!QFileInfo::exists(temporary.filePath(QStringLiteral("share"))));

        Database database(folder);
        database.open();
        const Database::Result made = database.addPlayer(QStringLiteral("Ana"), 3, 1767225600000);
        QVERIFY2(made.done(), qPrintable(made.detail));
        QVERIFY(made.id > 0);
        QVERIFY(QFileInfo(store::dataFile::pathIn(folder)).isFile());
        // A child's answers are their user's alone.
        QCOMPARE(QFileInfo(store::dataFile::pathIn(folder)).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        // Nothing but the database itself and its log are left in the folder.
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(name.startsWith(store::dataFile::FileName), qPrintable(name));
        QCOMPARE(database.players(), (QList<store::Player>{{made.id, QStringLiteral("Ana"), 3, 1767225600000}}));
    }

    // The schema, its version and Orvessa's mark, as another program reads them.
    void theSchemaAndItsVersion()
    {
        QTemporaryDir temporary;
        makeOurs(temporary.path(), 1);
        const QString path = store::dataFile::pathIn(temporary.path());
        const store::dataFile::Header header = store::dataFile::readHeader(path);
        QCOMPARE(header.kind, store::dataFile::Header::Kind::Ours);
        QCOMPARE(header.userVersion, Database::Version);

        Peek peek(path);
        QCOMPARE(peek.value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
        QCOMPARE(peek.value(QStringLiteral("PRAGMA application_id")).toInt(), 0x4F525653);
        QCOMPARE(peek.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
                 (QStringList{"answer", "player"}));
        // Each column: name, type, not null, part of the primary key.
        QCOMPARE(peek.rows(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info('player')")),
                 (QStringList{"id|INTEGER|0|1", "name|VARCHAR(96)|1|0", "name_key|VARCHAR(288)|1|0",
                              "look|SMALLINT|1|0", "made_at|BIGINT|1|0"}));
        QCOMPARE(peek.rows(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info('answer')")),
                 (QStringList{"id|INTEGER|0|1", "player_id|INTEGER|1|0", "answered_at|BIGINT|1|0",
                              "exercise|SMALLINT|1|0", "region|SMALLINT|1|0", "skill|SMALLINT|1|0",
                              "correct|SMALLINT|1|0", "first_try|SMALLINT|1|0"}));
        QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM pragma_index_info('answer_by_player')")),
                 (QStringList{"player_id", "skill", "answered_at"}));
        QCOMPARE(peek.rows(QStringLiteral("SELECT \"unique\", origin FROM pragma_index_list('player')")),
                 QStringList{"1|u"});
        QCOMPARE(peek.rows(QStringLiteral("SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list('answer')")),
                 QStringList{"player|player_id|id"});
        // The database refuses what the program never writes.
        QVERIFY(!peek.exec(QStringLiteral("INSERT INTO answer (player_id, answered_at, exercise, region, skill,"
                                          " correct, first_try) VALUES (1, 0, 2, 20, 1, 1, 1)")));
        QVERIFY(!peek.exec(QStringLiteral("INSERT INTO answer (player_id, answered_at, exercise, region, skill,"
                                          " correct, first_try) VALUES (1, 0, 2, 0, 5, 1, 1)")));
        QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // A file that cannot be read is moved aside whole, with its companions and the date and
    // time in its name, and the database goes on without it: the next player makes a new one.
    void unreadableFilesAreKeptAside_data()
    {
        QTest::addColumn<Bad>("bad");
        QTest::newRow("random bytes") << Bad::RandomBytes;
        QTest::newRow("an empty file") << Bad::Empty;
        QTest::newRow("a header cut short") << Bad::ShortHeader;
        QTest::newRow("a database cut in half") << Bad::Truncated;
        QTest::newRow("a damaged page") << Bad::DamagedPage;
        QTest::newRow("a damaged page, with its log") << Bad::DamagedWithItsLog;
        QTest::newRow("another program's SQLite database") << Bad::AnotherProgram;
        QTest::newRow("our mark, no version") << Bad::OurMarkNoVersion;
        QTest::newRow("a folder where the file should be") << Bad::AFolder;
    }
    void unreadableFilesAreKeptAside()
    {
        QFETCH(Bad, bad);
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        makeBad(bad, folder);
        const QMap<QString, QByteArray> before = testing::tree(folder);
        QVERIFY(!before.isEmpty());

        Database database(folder);
        const Database::Opening opening = database.open(MovedAt);
        QCOMPARE(opening.found, Found::MovedAside);
        QVERIFY(opening.canKeep());
        QVERIFY(opening.players.isEmpty());
        QCOMPARE(opening.movedTo, QDir(folder).filePath(MovedName));
        QVERIFY(!opening.detail.isEmpty());
        QCOMPARE(testing::tree(folder), movedAside(before));
        if (bad == Bad::AFolder || bad == Bad::Empty)
            QVERIFY(QFileInfo::exists(opening.movedTo));

        const Database::Result made = database.addPlayer(QStringLiteral("Bea"), 0, 1767225600000);
        QVERIFY2(made.done(), qPrintable(made.detail));
        QCOMPARE(database.addAnswer(made.id, answerNumber(0)).outcome, Outcome::Done);
        // What was kept aside is still as it was.
        const QMap<QString, QByteArray> after = testing::tree(folder);
        const QMap<QString, QByteArray> kept = movedAside(before);
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());

        Database again(folder);
        const Database::Opening reopened = again.open(MovedAt);
        QCOMPARE(reopened.found, Found::Sound);
        QCOMPARE(reopened.players.size(), 1);
        QCOMPARE(reopened.players.at(0).name, QStringLiteral("Bea"));
    }

    // A database of a newer Orvessa is not touched: no player can be made, nothing is written.
    void aNewerDatabaseIsLeftAsItIs()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        makeOurs(folder);
        const QString path = store::dataFile::pathIn(folder);
        {
            Peek newer(path);
            QVERIFY(newer.exec(QStringLiteral("PRAGMA user_version = 2")));
        }
        const QMap<QString, QByteArray> before = testing::tree(folder);
        const QDateTime modified = QFileInfo(path).lastModified();

        Database database(folder);
        const Database::Opening opening = database.open(MovedAt);
        QCOMPARE(opening.found, Found::Newer);
        QVERIFY(!opening.canKeep());
        QVERIFY(opening.players.isEmpty());
        QVERIFY(!database.addPlayer(QStringLiteral("Bea"), 0, 0).done());
        QCOMPARE(testing::tree(folder), before);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
    }

    // A newer version written into the log and not yet into the file itself is seen too: the
    // file's header still says 1.
    void aNewerVersionStillInTheLog()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        makeOurs(folder);
        const QString path = store::dataFile::pathIn(folder);
        Peek stays(path); // a program still running keeps the log from being copied back
        QVERIFY(stays.value(QStringLiteral("SELECT COUNT(*) FROM player")).isValid());
        {
            Peek newer(path);
            QVERIFY(newer.exec(QStringLiteral("PRAGMA user_version = 2")));
        }
        QCOMPARE(store::dataFile::readHeader(path).userVersion, 1);
        const QByteArray file = testing::bytesOf(path);
        const QByteArray log = testing::bytesOf(path + QStringLiteral("-wal"));
        QVERIFY(!log.isEmpty());

        Database database(folder);
        QCOMPARE(database.open(MovedAt).found, Found::Newer);
        QCOMPARE(testing::bytesOf(path), file);
        QCOMPARE(testing::bytesOf(path + QStringLiteral("-wal")), log);
    }

    // Two files moved aside in the same second take two names; nothing is ever replaced.
    void aSecondFileMovedTheSameSecond()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        const QString path = store::dataFile::pathIn(folder);
        testing::writeBytes(path, "first");
        Database first(folder);
        QCOMPARE(first.open(MovedAt).movedTo, QDir(folder).filePath(MovedName));
        testing::writeBytes(path, "second");
        Database second(folder);
        QCOMPARE(second.open(MovedAt).movedTo, QDir(folder).filePath(QStringLiteral("orvessa-2026-03-01-101500-2.sqlite")));
        QCOMPARE(testing::bytesOf(QDir(folder).filePath(MovedName)), QByteArray("first"));
        QCOMPARE(testing::bytesOf(QDir(folder).filePath(QStringLiteral("orvessa-2026-03-01-101500-2.sqlite"))),
                 QByteArray("second"));

        QString error;
        testing::writeBytes(path, "third");
        QVERIFY(!store::dataFile::moveWithoutReplacing(path, QDir(folder).filePath(MovedName), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(testing::bytesOf(QDir(folder).filePath(MovedName)), QByteArray("first"));
    }

    // A log left without its database would be read into a new one of that name as its own:
    // it is kept aside before the new file is put in place.
    void aLogLeftAloneIsKeptAside()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        const QString path = store::dataFile::pathIn(folder);
        testing::writeBytes(path + QStringLiteral("-wal"), "an old log");
        Database database(folder);
        QCOMPARE(database.open().found, Found::Nothing);
        QVERIFY(database.addPlayer(QStringLiteral("Ana"), 0, 0).done());
        const QStringList kept = QDir(folder).entryList({QStringLiteral("orvessa-*.sqlite-wal")});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(testing::bytesOf(QDir(folder).filePath(kept.at(0))), QByteArray("an old log"));
        Peek peek(path);
        QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // A data folder that cannot be made: nothing can be kept, and nothing is made.
    void aFolderThatCannotBeMade()
    {
        QTemporaryDir temporary;
        testing::writeBytes(temporary.filePath(QStringLiteral("share")), "a file in the way");
        const QString folder = temporary.filePath(QStringLiteral("share/orvessa"));
        Database database(folder);
        const Database::Opening opening = database.open();
        QCOMPARE(opening.found, Found::CannotWrite);
        QVERIFY(!opening.canKeep());
        QCOMPARE(database.addPlayer(QStringLiteral("Ana"), 0, 0).outcome, Outcome::CannotWrite);
        QCOMPARE(testing::bytesOf(temporary.filePath(QStringLiteral("share"))), QByteArray("a file in the way"));
    }

    // Names come back exactly as typed, whatever they hold: the statements bind them.
    void namesAreKeptAsTyped()
    {
        const QStringList names{
            QStringLiteral("O'Brien \"Bobby\""),
            QStringLiteral("'); DROP TABLE player;--"),
            QStringLiteral("x' OR '1'='1"),
            QStringLiteral("Zoë"),
            QStringLiteral("Zoe\u0308 Ana"),
            QStringLiteral("Σοφία"),
            QStringLiteral("Александра"),
            QStringLiteral("فاطمة"),
            QStringLiteral("美咲"),
            QStringLiteral("प्रिया"),
            QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F436"),
            QStringLiteral("%_\\ ?:1 @a"),
        };
        QTemporaryDir temporary;
        {
            Database database(temporary.path());
            database.open();
            for (int i = 0; i < names.size(); ++i) {
                QVERIFY(store::playerName::check(names.at(i), {}).ok());
                const Database::Result made = database.addPlayer(names.at(i), i, 1767225600000 + i);
                QVERIFY2(made.done(), qPrintable(names.at(i) + QStringLiteral(": ") + made.detail));
            }
        }
        Database database(temporary.path());
        const Database::Opening opening = database.open();
        QCOMPARE(opening.found, Found::Sound);
        QStringList read;
        for (const store::Player &player : opening.players)
            read.append(player.name);
        QCOMPARE(read, names);
        Peek peek(store::dataFile::pathIn(temporary.path()));
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM player")).toInt(), names.size());
    }

    // The database holds names unique too: a second program that has not seen the first's new
    // player cannot make it again in other capitals.
    void twoProgramsCannotMakeOneNameTwice_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("Latin") << "Bea" << "BEA";
        QTest::newRow("Greek") << "Σοφία" << "ΣΟΦΊΑ";
        QTest::newRow("Cyrillic") << "Саша" << "саша";
    }
    void twoProgramsCannotMakeOneNameTwice()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QTemporaryDir temporary;
        makeOurs(temporary.path(), 0);
        Database one(temporary.path());
        Database other(temporary.path());
        QCOMPARE(one.open().players.size(), 1);
        const QList<store::Player> seen = other.open().players;
        QCOMPARE(seen.size(), 1);
        QVERIFY(one.addPlayer(first, 0, 0).done());
        QCOMPARE(other.addPlayer(second, 1, 0).outcome, Outcome::Taken);
        QCOMPARE(other.renamePlayer(seen.at(0).id, second).outcome, Outcome::Taken);
        QCOMPARE(other.players()->size(), 2);
    }

    // Removing a player takes every answer of theirs, and leaves no copy of their name in the
    // file or its log; the others keep theirs.
    void removingAPlayerLeavesNothingOfThem()
    {
        QTemporaryDir temporary;
        const QString path = store::dataFile::pathIn(temporary.path());
        Database database(temporary.path());
        database.open();
        const qint64 stays = database.addPlayer(QStringLiteral("Ana"), 0, 0).id;
        const QString goneName = QStringLiteral("Quintiliano");
        const qint64 goes = database.addPlayer(goneName, 1, 0).id;
        for (int i = 0; i < 400; ++i)
            QVERIFY(database.addAnswer(i % 2 ? goes : stays, answerNumber(i)).done());
        QVERIFY(testing::bytesOf(path).contains(goneName.toUtf8())
                || testing::bytesOf(path + QStringLiteral("-wal")).contains(goneName.toUtf8()));

        QCOMPARE(database.removePlayer(goes).outcome, Outcome::Done);
        QCOMPARE(database.removePlayer(goes).outcome, Outcome::Gone);
        QCOMPARE(database.players()->size(), 1);
        Peek peek(path);
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM answer WHERE player_id = %1").arg(goes)).toInt(), 0);
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM answer WHERE player_id = %1").arg(stays)).toInt(), 200);
        for (const QByteArray &name : {goneName.toUtf8(), store::playerName::key(goneName).toUtf8()}) {
            QVERIFY(!testing::bytesOf(path).contains(name));
            QVERIFY(!testing::bytesOf(path + QStringLiteral("-wal")).contains(name));
        }
    }

    // A player's knowledge read from the database is their answers replayed in time order.
    void knowledgeIsTheAnswersReplayed()
    {
        QTemporaryDir temporary;
        Database database(temporary.path());
        database.open();
        const qint64 player = database.addPlayer(QStringLiteral("Ana"), 0, 0).id;
        const qint64 other = database.addPlayer(QStringLiteral("Bea"), 0, 0).id;
        store::Knowledge expected;
        // Written out of time order, as two programs would interleave them.
        for (int i = 999; i >= 0; --i) {
            QVERIFY(database.addAnswer(player, answerNumber(i)).done());
            QVERIFY(database.addAnswer(other, answerNumber(i + 7)).done());
        }
        for (int i = 0; i < 1000; ++i)
            expected.apply(answerNumber(i));
        const std::optional<store::Knowledge> read = database.knowledge(player);
        QVERIFY(read);
        QVERIFY(*read == expected);
        QCOMPARE(read->days().size(), expected.days().size());
    }

    // Two programs writing one player's answers at once, each on its own connection: every
    // answer of both is kept, one that met the other's lock being tried again.
    void twoProgramsWriteAtOnce()
    {
        QTemporaryDir temporary;
        makeOurs(temporary.path(), 0);
        const QString folder = temporary.path();
        constexpr int Each = 300;
        auto program = [&](int first) {
            Database database(folder);
            const Database::Opening opening = database.open();
            const qint64 player = opening.players.value(0).id;
            for (int i = first; i < first + Each; ++i) {
                Database::Result result;
                do
                    result = database.addAnswer(player, answerNumber(i));
                while (result.outcome == Outcome::Busy);
                if (!result.done())
                    return;
            }
        };
        std::thread one(program, 0);
        std::thread other(program, Each);
        one.join();
        other.join();
        Peek peek(store::dataFile::pathIn(folder));
        QList<store::Answer> kept = peek.answers(1);
        QCOMPARE(kept.size(), 2 * Each);
        std::sort(kept.begin(), kept.end(), [](const store::Answer &a, const store::Answer &b) { return a.at < b.at; });
        for (int i = 0; i < 2 * Each; ++i)
            QCOMPARE(kept.at(i), answerNumber(i));
    }

    // A player removed by another program: its answers and its new name are refused as gone.
    void aPlayerRemovedElsewhereIsGone()
    {
        QTemporaryDir temporary;
        makeOurs(temporary.path(), 0);
        Database one(temporary.path());
        Database other(temporary.path());
        const qint64 player = one.open().players.at(0).id;
        other.open();
        QVERIFY(one.removePlayer(player).done());
        QCOMPARE(other.addAnswer(player, answerNumber(0)).outcome, Outcome::Gone);
        QCOMPARE(other.renamePlayer(player, QStringLiteral("Bea")).outcome, Outcome::Gone);
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
