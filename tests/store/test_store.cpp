// SPDX-License-Identifier: GPL-3.0-or-later
// The program's store with its worker thread, as the windows use it: players, the chosen
// player's knowledge, answers recorded and landing in the database, a database held by
// another program, the deadline, two programs on one player, and the program's end.
#include "StoreTestSupport.h"

#include "store/DataFile.h"
#include "store/Store.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using store::Answer;
using store::Player;
using store::Store;
using testing::answerNumber;
using testing::Peek;
using Status = store::Store::Status;

Q_DECLARE_METATYPE(Status)

namespace {

// Waits long enough for a signal a worker sends after reading or writing a small database.
constexpr int SignalWait = 10000;

// A store opened on a folder, its players read.
std::unique_ptr<Store> openedStore(const QString &folder)
{
    auto store = std::make_unique<Store>();
    QSignalSpy read(store.get(), &Store::playersRead);
    store->open(folder);
    if (!read.wait(SignalWait))
        return nullptr;
    return store;
}

// Makes a player and returns it.
Player madePlayer(Store &store, const QString &name, int look = 0)
{
    QSignalSpy added(&store, &Store::playerAdded);
    QSignalSpy read(&store, &Store::playersRead);
    store.addPlayer(name, look);
    if (!added.wait(SignalWait) || (read.isEmpty() && !read.wait(SignalWait)))
        return {};
    return added.at(0).at(0).value<Player>();
}

// Chooses a player and waits for their knowledge.
bool chosen(Store &store, qint64 id)
{
    QSignalSpy changed(&store, &Store::knowledgeChanged);
    store.choosePlayer(id);
    return changed.wait(SignalWait);
}

int answersIn(const QString &folder)
{
    Peek peek(store::dataFile::pathIn(folder));
    return peek.value(QStringLiteral("SELECT COUNT(*) FROM answer")).toInt();
}

// Whether a thread of this name is left in the process.
bool threadNamed(const QByteArray &name)
{
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext())
        if (testing::bytesOf(tasks.next() + QStringLiteral("/comm")).trimmed() == name)
            return true;
    return false;
}

// Another program's connection holding the database's write lock until it is released.
class Holder
{
public:
    explicit Holder(const QString &folder)
        : m_peek(store::dataFile::pathIn(folder))
    {
        m_held = m_peek.exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~Holder() { release(); }
    bool held() const { return m_held; }
    void release()
    {
        if (m_held)
            m_peek.exec(QStringLiteral("ROLLBACK"));
        m_held = false;
    }

private:
    Peek m_peek;
    bool m_held = false;
};

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    // A guest's play writes nothing; the first player makes the file.
    void nothingIsWrittenUntilTheFirstPlayer()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.filePath(QStringLiteral("orvessa"));
        auto store = openedStore(folder);
        QVERIFY(store);
        QCOMPARE(store->status(), Status::Guest);
        QVERIFY(store->players().isEmpty());
        QCOMPARE(store->path(), QDir::toNativeSeparators(store::dataFile::pathIn(folder)));
        QSignalSpy known(store.get(), &Store::knowledgeChanged);
        store->choosePlayer(0);
        QCOMPARE(known.size(), 1);
        QVERIFY(store->knowledgeIsRead());
        for (int i = 0; i < 20; ++i)
            store->record(answerNumber(i));
        QVERIFY(store->knowledge() == store::Knowledge());
        QTest::qWait(50);
        QVERIFY(!QFileInfo::exists(folder));

        const Player ana = madePlayer(*store, QStringLiteral("  Ana "), 4);
        QVERIFY(ana.id > 0);
        QCOMPARE(ana.name, QStringLiteral("Ana"));
        QCOMPARE(ana.look, 4);
        QCOMPARE(store->players(), QList<Player>{ana});
        QVERIFY(QFileInfo(store::dataFile::pathIn(folder)).isFile());
        QCOMPARE(answersIn(folder), 0);
    }

    // The chosen player's answers: the knowledge changes at once, the database soon after, and
    // a store opened later reads the same knowledge.
    void recordedAnswersAreKnownAtOnceAndKept()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        store::Knowledge expected;
        {
            auto store = openedStore(folder);
            QVERIFY(store);
            const Player ana = madePlayer(*store, QStringLiteral("Ana"));
            QVERIFY(chosen(*store, ana.id));
            QCOMPARE(store->status(), Status::Keeping);
            QCOMPARE(store->chosenPlayer(), ana.id);
            for (int i = 0; i < 60; ++i) {
                store->record(answerNumber(i));
                expected.apply(answerNumber(i));
                QVERIFY(store->knowledge() == expected);
            }
            QTRY_COMPARE_WITH_TIMEOUT(store->waitingAnswers(), 0, SignalWait);
            QCOMPARE(answersIn(folder), 60);
        }
        auto store = openedStore(folder);
        QVERIFY(store);
        QVERIFY(chosen(*store, store->players().at(0).id));
        QVERIFY(store->knowledge() == expected);
        QVERIFY(store->knowledgeIsRead());
    }

    // Answers given while the knowledge is still being read count once, as given.
    void answersWhileTheKnowledgeIsReadCountOnce()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        store::Knowledge expected;
        {
            auto store = openedStore(folder);
            QVERIFY(store);
            QVERIFY(chosen(*store, madePlayer(*store, QStringLiteral("Ana")).id));
            for (int i = 0; i < 500; ++i) {
                store->record(answerNumber(i));
                expected.apply(answerNumber(i));
            }
        }
        auto store = openedStore(folder);
        QVERIFY(store);
        QSignalSpy changed(store.get(), &Store::knowledgeChanged);
        store->choosePlayer(store->players().at(0).id);
        for (int i = 500; i < 520; ++i) {
            store->record(answerNumber(i));
            expected.apply(answerNumber(i));
        }
        QVERIFY(!store->knowledgeIsRead());
        QVERIFY(changed.wait(SignalWait));
        QVERIFY(store->knowledge() == expected);
        QTRY_COMPARE_WITH_TIMEOUT(answersIn(folder), 520, SignalWait);
    }

    // A database held by another program: record() returns and the child plays on; the
    // answers wait and land, in order, once it is released.
    void answersWaitForAHeldDatabase()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        auto store = openedStore(folder);
        QVERIFY(store);
        QVERIFY(chosen(*store, madePlayer(*store, QStringLiteral("Ana")).id));
        Holder holder(folder);
        QVERIFY(holder.held());
        for (int i = 0; i < 10; ++i)
            store->record(answerNumber(i));
        QVERIFY(store->knowledge().days().size() > 0);
        // Held for several of the worker's tries.
        QTest::qWait(4 * store::StoreWorker::RetryMs + 2 * store::Database::BusyTimeoutMs);
        QCOMPARE(store->waitingAnswers(), 10);
        QCOMPARE(store->status(), Status::Keeping);
        // Chosen again meanwhile, the player's knowledge has the answers that wait.
        const store::Knowledge known = store->knowledge();
        QVERIFY(chosen(*store, store->chosenPlayer()));
        QVERIFY(store->knowledge() == known);
        holder.release();
        QTRY_COMPARE_WITH_TIMEOUT(store->waitingAnswers(), 0, SignalWait);
        Peek peek(store::dataFile::pathIn(folder));
        const QList<Answer> kept = peek.answers(store->chosenPlayer());
        QCOMPARE(kept.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(kept.at(i), answerNumber(i));
    }

    // Held past the deadline: the visit is no longer kept, said once; what waited is dropped,
    // and the child plays on with the knowledge of this visit.
    void pastTheDeadlineTheVisitIsNotKept()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        auto store = openedStore(folder);
        QVERIFY(store);
        store->setDeadline(std::chrono::milliseconds(600));
        QVERIFY(chosen(*store, madePlayer(*store, QStringLiteral("Ana")).id));
        store->record(answerNumber(0));
        QTRY_COMPARE_WITH_TIMEOUT(answersIn(folder), 1, SignalWait);

        QSignalSpy trouble(store.get(), &Store::trouble);
        QSignalSpy status(store.get(), &Store::statusChanged);
        Holder holder(folder);
        QVERIFY(holder.held());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^this visit is no longer kept in .*: the database took no answer")));
        for (int i = 1; i < 5; ++i)
            store->record(answerNumber(i));
        QVERIFY(trouble.wait(SignalWait));
        QCOMPARE(store->status(), Status::NotKeeping);
        QVERIFY(!store->whyNotKept().isEmpty());
        QCOMPARE(trouble.at(0).at(0).toString(), store->whyNotKept());
        QCOMPARE(status.size(), 1);
        QCOMPARE(store->waitingAnswers(), 0);

        for (int i = 5; i < 10; ++i)
            store->record(answerNumber(i));
        // Released once the worker's try under way has given up: nothing is tried after it.
        QTest::qWait(store::Database::BusyTimeoutMs + store::StoreWorker::RetryMs);
        holder.release();
        store::Knowledge expected;
        for (int i = 0; i < 10; ++i)
            expected.apply(answerNumber(i));
        QVERIFY(store->knowledge() == expected);
        QTest::qWait(4 * store::StoreWorker::RetryMs);
        QCOMPARE(answersIn(folder), 1);
        QCOMPARE(trouble.size(), 1);
    }

    // Two programs on one player at once, each with its store: both record, nothing is lost.
    void twoStoresOnOnePlayer()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        auto one = openedStore(folder);
        QVERIFY(one);
        const Player ana = madePlayer(*one, QStringLiteral("Ana"));
        auto other = openedStore(folder);
        QVERIFY(other);
        QCOMPARE(other->players(), QList<Player>{ana});
        QVERIFY(chosen(*one, ana.id));
        QVERIFY(chosen(*other, ana.id));
        constexpr int Each = 400;
        for (int i = 0; i < Each; ++i) {
            one->record(answerNumber(2 * i));
            other->record(answerNumber(2 * i + 1));
        }
        QTRY_COMPARE_WITH_TIMEOUT(answersIn(folder), 2 * Each, 4 * SignalWait);
        QCOMPARE(one->status(), Status::Keeping);
        QCOMPARE(other->status(), Status::Keeping);
        Peek peek(store::dataFile::pathIn(folder));
        QList<Answer> kept = peek.answers(ana.id);
        std::sort(kept.begin(), kept.end(), [](const Answer &a, const Answer &b) { return a.at < b.at; });
        for (int i = 0; i < 2 * Each; ++i)
            QCOMPARE(kept.at(i), answerNumber(i));
    }

    // The program's end writes what waits, and the store's thread is gone with it.
    void theEndWritesWhatWaits()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        {
            auto store = openedStore(folder);
            QVERIFY(store);
            QVERIFY(chosen(*store, madePlayer(*store, QStringLiteral("Ana")).id));
            QVERIFY(threadNamed("store"));
            for (int i = 0; i < 300; ++i)
                store->record(answerNumber(i));
        }
        QVERIFY(!threadNamed("store"));
        QCOMPARE(answersIn(folder), 300);
    }

    // At the end, answers the database does not take at once are not waited for.
    void theEndDoesNotWaitForAHeldDatabase()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        std::optional<Holder> holder;
        {
            auto store = openedStore(folder);
            QVERIFY(store);
            QVERIFY(chosen(*store, madePlayer(*store, QStringLiteral("Ana")).id));
            holder.emplace(folder);
            QVERIFY(holder->held());
            for (int i = 0; i < 5; ++i)
                store->record(answerNumber(i));
            QTest::ignoreMessage(QtWarningMsg, "5 answers could not be kept at the program's end: the database did not take them.");
        }
        holder.reset();
        QVERIFY(!threadNamed("store"));
        QCOMPARE(answersIn(folder), 0);
    }

    // What the start window must tell about the file, once, and what can be kept after it.
    void troubleAtTheStart_data()
    {
        QTest::addColumn<QString>("contents"); // of the database file; empty for a folder of the same name
        QTest::addColumn<bool>("blockedFolder");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("log");
        QTest::newRow("not a database") << "not a database" << false << Status::Guest << "could not be read: it is not a SQLite database";
        QTest::newRow("a newer Orvessa's") << "newer" << false << Status::NotKeeping << "was written by a newer Orvessa";
        QTest::newRow("a folder that cannot be made") << "" << true << Status::NotKeeping << "nothing is kept: .* is not a folder";
    }
    void troubleAtTheStart()
    {
        QFETCH(QString, contents);
        QFETCH(bool, blockedFolder);
        QFETCH(Status, status);
        QFETCH(QString, log);

        QTemporaryDir temporary;
        QString folder = temporary.path();
        const QString path = store::dataFile::pathIn(folder);
        if (blockedFolder) {
            testing::writeBytes(temporary.filePath(QStringLiteral("in-the-way")), "a file");
            folder = temporary.filePath(QStringLiteral("in-the-way/orvessa"));
        } else if (contents == QLatin1String("newer")) {
            {
                auto maker = openedStore(folder);
                QVERIFY(maker);
                QVERIFY(madePlayer(*maker, QStringLiteral("Ana")).id > 0);
            }
            Peek newer(path);
            QVERIFY(newer.exec(QStringLiteral("PRAGMA user_version = 7")));
        } else {
            testing::writeBytes(path, contents.toUtf8());
        }
        const QMap<QString, QByteArray> before = testing::tree(temporary.path());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
        auto store = std::make_unique<Store>();
        QSignalSpy trouble(store.get(), &Store::trouble);
        QSignalSpy read(store.get(), &Store::playersRead);
        store->open(folder);
        QVERIFY(read.wait(SignalWait));
        QCOMPARE(store->status(), status);
        QCOMPARE(trouble.size(), 1);
        QVERIFY(store->players().isEmpty());

        QSignalSpy failed(store.get(), &Store::playerChangeFailed);
        QSignalSpy added(store.get(), &Store::playerAdded);
        store->addPlayer(QStringLiteral("Bea"), 0);
        if (status == Status::NotKeeping) {
            // Refused at once, with the reason the start window shows.
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.at(0).at(0).toString(), store->whyNotKept());
            QCOMPARE(testing::tree(temporary.path()), before);
        } else {
            QVERIFY(added.wait(SignalWait));
            const QString movedTo = QDir(folder).entryList({QStringLiteral("orvessa-*.sqlite")}).value(0);
            QVERIFY(trouble.at(0).at(0).toString().contains(movedTo));
            QCOMPARE(testing::bytesOf(QDir(folder).filePath(movedTo)), contents.toUtf8());
        }
        QCOMPARE(trouble.size(), 1);
    }

    // Names are checked before anything goes to the worker; the database refuses a repeat
    // the store has not heard of yet (another program's), with the same reason.
    void playerChanges()
    {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        auto store = openedStore(folder);
        QVERIFY(store);
        const Player ana = madePlayer(*store, QStringLiteral("Ana"));
        const Player bea = madePlayer(*store, QStringLiteral("Bea"));
        QCOMPARE(store->players(), (QList<Player>{ana, bea}));

        QSignalSpy failed(store.get(), &Store::playerChangeFailed);
        store->addPlayer(QStringLiteral("ANA"), 1);
        store->addPlayer(QStringLiteral("   "), 1);
        QCOMPARE(failed.size(), 2);
        QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("Ana")));

        auto other = openedStore(folder);
        QVERIFY(other);
        QVERIFY(madePlayer(*other, QStringLiteral("Carla")).id > 0);
        store->addPlayer(QStringLiteral("CARLA"), 2);
        QVERIFY(failed.wait(SignalWait));
        QVERIFY(failed.at(2).at(0).toString().contains(QStringLiteral("CARLA")));
        QTRY_COMPARE_WITH_TIMEOUT(store->players().size(), 3, SignalWait); // the other program's player, heard of now

        QSignalSpy renamed(store.get(), &Store::playerRenamed);
        store->renamePlayer(ana.id, QStringLiteral("ANA"));
        QVERIFY(renamed.wait(SignalWait));
        QCOMPARE(renamed.at(0).at(0).value<Player>().name, QStringLiteral("ANA"));
        store->renamePlayer(bea.id, QStringLiteral("ana"));
        QCOMPARE(failed.size(), 4);

        // Removing the chosen player: back to a guest, their answers gone.
        QVERIFY(chosen(*store, bea.id));
        for (int i = 0; i < 30; ++i)
            store->record(answerNumber(i));
        QSignalSpy removed(store.get(), &Store::playerRemoved);
        store->removePlayer(bea.id);
        QCOMPARE(store->status(), Status::Guest);
        QCOMPARE(store->chosenPlayer(), 0);
        QVERIFY(removed.wait(SignalWait));
        QCOMPARE(removed.at(0).at(0).toLongLong(), bea.id);
        QTRY_COMPARE_WITH_TIMEOUT(store->players().size(), 2, SignalWait);
        QCOMPARE(answersIn(folder), 0);
        QCOMPARE(store->waitingAnswers(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
