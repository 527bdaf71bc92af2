// SPDX-License-Identifier: GPL-3.0-or-later
// The players as the windows show them: "Chi gioca?" on the start window, a new player and the
// names refused, one player chosen at start and never one of several, the adults' renaming and
// removing, the answers of a chosen player kept and a guest's not, and what the store has to
// tell on the start window and the menu.
#include "../common/ExerciseSupport.h"
#include "../store/StoreTestSupport.h"

#include "WindowNames.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormAvvio.h"
#include "forms/FormColora.h"
#include "forms/FormMenu.h"
#include "forms/Forms.h"
#include "players/NameDialog.h"
#include "players/PlayersDialog.h"
#include "players/PlayersRow.h"
#include "players/ProgramStore.h"
#include "store/DataFile.h"
#include "store/Store.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using store::Store;
using testing::Harness;
using toolkit::windows;

namespace {

constexpr int Wait = 10000;

// The program's store on a folder of the test's own, in place for the windows.
struct Players
{
    Players() { players::setProgramStore(store.get()); }
    ~Players() { players::setProgramStore(nullptr); }

    // Opens the store on the test's folder (the program opens its own after the start
    // window's first frame) and the start window, and waits for the players.
    FormAvvio *openStart()
    {
        QSignalSpy read(store.get(), &Store::playersRead);
        store->open(folder.path());
        auto *start = testing::openExercise<FormAvvio>(windowName::Start, testing::OpenUntil::Active);
        if (!start || (read.isEmpty() && !read.wait(Wait)))
            return nullptr;
        return start;
    }

    // Makes players in the database before the program starts, as an earlier visit would.
    void makeBefore(const QStringList &names)
    {
        Store earlier;
        QSignalSpy read(&earlier, &Store::playersRead);
        earlier.open(folder.path());
        read.wait(Wait);
        for (const QString &name : names) {
            QSignalSpy again(&earlier, &Store::playersRead);
            earlier.addPlayer(name, int(names.indexOf(name)));
            again.wait(Wait);
        }
    }

    QString file() const { return store::dataFile::pathIn(folder.path()); }

    QTemporaryDir folder;
    std::unique_ptr<Store> store = std::make_unique<Store>();
};

// The name dialog the start window opened, once it is up.
players::NameDialog *nameDialog(QWidget *start)
{
    players::NameDialog *dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = start->findChild<players::NameDialog *>()) && dialog->isVisible(); }, Wait))
        return nullptr;
    return dialog;
}

// Types a name into the dialog and presses "Fatto".
void typeName(players::NameDialog *dialog, const QString &name)
{
    dialog->Nome->clear();
    // Letters beyond ASCII go in as a keyboard's input method gives them: whole.
    dialog->Nome->insert(name);
    QTest::mouseClick(dialog->Fatto, Qt::LeftButton);
}

QStringList shownPlayers(const FormAvvio *start)
{
    QStringList names;
    for (const QToolButton *button : start->players->Giocatore)
        names << QAccessible::queryAccessibleInterface(const_cast<QToolButton *>(button))->text(QAccessible::Name);
    return names;
}

} // namespace

class TestPlayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Nothing of a test ever reaches the user's own data folder.
        QStandardPaths::setTestModeEnabled(true);
        registerForms();
    }

    // A guest plays as always and nothing is written: not the folder, not an empty file.
    void aGuestWritesNothing()
    {
        Harness harness;
        Players players;
        // The store opened by the start window after its first frame, on the data folder.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(data).removeRecursively();
        QCOMPARE(Store::programFolder(), data);
        QSignalSpy read(players.store.get(), &Store::playersRead);
        auto *start = testing::openExercise<FormAvvio>(windowName::Start, testing::OpenUntil::Active);
        QVERIFY(start);
        QVERIFY(read.wait(Wait));
        QVERIFY(start->players->Giocatore.isEmpty());
        auto *colour = testing::openExercise<FormColora>(windowName::Colour, testing::OpenUntil::Exposed);
        for (int n = 0; n < 5; ++n)
            QTest::mouseClick(colour->Command1[(colour->RegioneCorrente() + n % 2) % regions::Count], Qt::LeftButton);
        QCOMPARE(Modulo1::NumeroEsatti + Modulo1::NumeroErrati, 5);
        QCOMPARE(players.store->status(), Store::Status::Guest);
        QVERIFY(!QFileInfo::exists(data));
    }

    // "Nuovo giocatore": an empty name and one already taken (in any letters' case) are
    // refused with why, nothing stored; a good one makes the player, who plays at once.
    void aNewPlayerIsMadeAndChosenAndBadNamesAreRefused()
    {
        Harness harness;
        Players players;
        FormAvvio *start = players.openStart();
        QVERIFY(start);
        QTest::mouseClick(start->players->NuovoGiocatore, Qt::LeftButton);
        players::NameDialog *dialog = nameDialog(start);
        QVERIFY(dialog);
        typeName(dialog, QStringLiteral("   "));
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->Perche->text().isEmpty());
        QVERIFY(!QFileInfo::exists(players.file()));

        // The picture chosen is the player's own.
        QTest::mouseClick(dialog->Disegni[5], Qt::LeftButton);
        QSignalSpy read(players.store.get(), &Store::playersRead);
        typeName(dialog, QStringLiteral("  Zoë O'Brien  "));
        QVERIFY(read.wait(Wait));
        QCOMPARE(shownPlayers(start), QStringList{QStringLiteral("Zoë O'Brien")});
        QCOMPARE(players.store->players().first().look, 5);
        QTRY_VERIFY(players.store->chosenPlayer() == players.store->players().first().id);
        QVERIFY(start->players->Giocatore.first()->isChecked());
        QVERIFY(QFileInfo::exists(players.file()));

        QTest::mouseClick(start->players->NuovoGiocatore, Qt::LeftButton);
        dialog = nameDialog(start);
        typeName(dialog, QStringLiteral("ZOË O'BRIEN"));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->Perche->text().contains(QStringLiteral("Zoë O'Brien")));
        QTest::mouseClick(dialog->Annulla, Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(players.store->players().size(), 1);
    }

    // Names of any script and names that look like SQL are kept and shown as typed.
    void namesAreShownAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes") << QStringLiteral("D'Amico \"Nino\"");
        QTest::newRow("SQL-looking") << QStringLiteral("x'); DROP TABLE player--");
        QTest::newRow("Greek") << QStringLiteral("Σοφία");
        QTest::newRow("Arabic") << QStringLiteral("ليلى");
        QTest::newRow("Chinese") << QStringLiteral("小明");
    }
    void namesAreShownAsTyped()
    {
        QFETCH(QString, name);
        Harness harness;
        Players players;
        players.makeBefore({name});
        FormAvvio *start = players.openStart();
        QVERIFY(start);
        QCOMPARE(shownPlayers(start), QStringList{name});
        testing::Peek peek(players.file());
        QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM player")), QStringList{name});
    }

    // One player on the computer account plays at once; of two or more, nobody until a child
    // picks their own name.
    void onePlayerIsChosenAtStartSeveralAreNot()
    {
        Harness harness;
        {
            Players one;
            one.makeBefore({QStringLiteral("Ada")});
            FormAvvio *start = one.openStart();
            QVERIFY(start);
            QTRY_VERIFY(one.store->chosenPlayer() != 0);
            QVERIFY(start->players->Giocatore.first()->isChecked());
            windows().destroyAll();
            Harness::flushDeletes();
        }
        Players two;
        two.makeBefore({QStringLiteral("Ada"), QStringLiteral("Bruno")});
        FormAvvio *start = two.openStart();
        QVERIFY(start);
        QTest::qWait(200);
        QCOMPARE(two.store->chosenPlayer(), qint64(0));
        QCOMPARE(two.store->status(), Store::Status::Guest);
        QTest::mouseClick(start->players->Giocatore[1], Qt::LeftButton);
        QCOMPARE(two.store->chosenPlayer(), two.store->players()[1].id);
        QVERIFY(start->players->Giocatore[1]->isChecked() && !start->players->Giocatore[0]->isChecked());
    }

    // A chosen player's answers are kept as they are given, each with its region, skill, exercise
    // and first try; the menu shows "La mia mappa" with the player's name.
    void aChosenPlayersAnswersAreKept()
    {
        Harness harness(17);
        Players players;
        players.makeBefore({QStringLiteral("Ada")});
        FormAvvio *start = players.openStart();
        QVERIFY(start);
        QTRY_VERIFY(players.store->status() == Store::Status::Keeping);
        QTest::mouseClick(start->BottoneAvvio, Qt::LeftButton);
        auto *menu = qobject_cast<FormMenu *>(windows().find(windowName::Menu));
        QVERIFY(menu);
        QVERIFY(!menu->LaMiaMappa->isHidden());
        QCOMPARE(menu->Giocatore->text(), QStringLiteral("Ada"));
        QTest::mouseClick(menu->Command5, Qt::LeftButton);
        auto *capitals = qobject_cast<FormColora *>(windows().find(windowName::Capitals));
        QVERIFY(capitals);
        const int first = capitals->RegioneCorrente();
        QTest::mouseClick(capitals->Command1[(first + 1) % regions::Count], Qt::LeftButton);
        QTest::mouseClick(capitals->Command1[first], Qt::LeftButton);
        const int second = capitals->RegioneCorrente();
        QTest::mouseClick(capitals->Command1[second], Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(players.store->waitingAnswers(), 0, Wait);

        testing::Peek peek(players.file());
        const QList<store::Answer> kept = peek.answers(players.store->chosenPlayer());
        QCOMPARE(kept.size(), 3);
        const QList<std::tuple<int, bool, bool>> expected{{first, false, true}, {first, true, false}, {second, true, true}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(kept[i].exercise, store::Exercise::Capitals);
            QCOMPARE(kept[i].skill, store::Skill::Capital);
            QCOMPARE(std::tuple(kept[i].region, kept[i].correct, kept[i].firstTry), expected[i]);
        }
        QCOMPARE(players.store->knowledge().state(first, store::Skill::Capital, QDate::currentDate()),
                 store::Leitner::State::Due);
        QCOMPARE(players.store->knowledge().state(second, store::Skill::Capital, QDate::currentDate()),
                 store::Leitner::State::Known);
    }

    // "Giocatori" is for the adults: behind a question, a list to rename a player in and to
    // remove one from, after a question that says what is lost.
    void theAdultsRenameAndRemovePlayers()
    {
        Harness harness;
        Players players;
        players.makeBefore({QStringLiteral("Ada"), QStringLiteral("Bruno")});
        FormAvvio *start = players.openStart();
        QVERIFY(start);
        harness.answers = {toolkit::MessageAnswer::No};
        QTest::mouseClick(start->players->Giocatori, Qt::LeftButton);
        QVERIFY(!start->findChild<PlayersDialog *>());
        QCOMPARE(harness.messages.last().icon, toolkit::MessageIcon::Question);

        harness.answers = {toolkit::MessageAnswer::Yes};
        QTest::mouseClick(start->players->Giocatori, Qt::LeftButton);
        auto *list = start->findChild<PlayersDialog *>();
        QVERIFY(list);
        QCOMPARE(list->Elenco->count(), 2);
        list->Elenco->setCurrentRow(1);
        QTest::mouseClick(list->Rinomina, Qt::LeftButton);
        players::NameDialog *rename = nullptr;
        QTRY_VERIFY((rename = list->findChild<players::NameDialog *>()) && rename->isVisible());
        QCOMPARE(rename->Nome->text(), QStringLiteral("Bruno"));
        QSignalSpy read(players.store.get(), &Store::playersRead);
        typeName(rename, QStringLiteral("Bruna"));
        QVERIFY(read.wait(Wait));
        QCOMPARE(shownPlayers(start), (QStringList{QStringLiteral("Ada"), QStringLiteral("Bruna")}));
        QCOMPARE(list->Elenco->item(1)->text(), QStringLiteral("Bruna"));

        // Removing asks first, saying what is lost; no keeps the player.
        list->Elenco->setCurrentRow(0);
        harness.answers = {toolkit::MessageAnswer::No};
        QTest::mouseClick(list->Elimina, Qt::LeftButton);
        QVERIFY(harness.messages.last().text.contains(QStringLiteral("Ada")));
        QTest::qWait(200);
        QCOMPARE(players.store->players().size(), 2);
        harness.answers = {toolkit::MessageAnswer::Yes};
        QTest::mouseClick(list->Elimina, Qt::LeftButton);
        QVERIFY(read.wait(Wait));
        QCOMPARE(shownPlayers(start), QStringList{QStringLiteral("Bruna")});
    }

    // A file the store could not read is put aside, and the start window says so, once.
    void theStartWindowTellsOfAFilePutAside()
    {
        Harness harness;
        Players players;
        QVERIFY(testing::writeBytes(players.file(), QByteArray("not a database at all, but a child's drawing")));
        FormAvvio *start = players.openStart();
        QVERIFY(start);
        QTRY_VERIFY(!start->players->Avviso->isHidden());
        QVERIFY(start->players->Avviso->text().contains(QStringLiteral("messo da parte")));
        QCOMPARE(start->players->Avviso->text().count(QLatin1Char('\n')), 0);
    }
};

QTEST_MAIN(TestPlayers)
#include "test_players.moc"
