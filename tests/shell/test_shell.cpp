// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the start window, the main menu and the shared feedback procedures.
#include "../common/ExerciseSupport.h"

#include "Modulo1.h"
#include "ModuloColoriSuoni.h"
#include "forms/FormAvvio.h"
#include "forms/FormMenu.h"
#include "players/PlayersRow.h"
#include "toolkit/Twips.h"
#include "forms/Forms.h"
#include "toolkit/Colour.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using testing::Harness;
using toolkit::windows;

namespace {

// Checks the program's start-up, the start window, the main menu, the random background colours,
// the answer sounds and the about box, all through the real window registry. Each test first makes
// its own Harness, which supplies the answers to questions and records messages, sounds and
// requests to end the program, so that a test can compare them afterwards. Menu tests reach the
// menu as a user does, by starting the program and clicking the start button. Backgrounds are
// drawn at random, so they are compared with the table of permitted colours and not with one fixed
// value.
quint32 backgroundOf(const QString &name)
{
    return toolkit::toOleColour(windows().find(name)->backgroundColour());
}

// Goes through start-up and a real mouse click, so the click handler itself has to open the menu.
// Gives null when the window found under the menu's name is not a FormMenu, which is why callers
// may check the result with QVERIFY.
FormMenu *openMenu()
{
    Modulo1::Main();
    auto *start = qobject_cast<FormAvvio *>(windows().find(QStringLiteral("FormAvvio")));
    QTest::mouseClick(start->BottoneAvvio, Qt::LeftButton);
    return qobject_cast<FormMenu *>(windows().find(QStringLiteral("FormMenu")));
}

} // namespace

// Qt Test runs initTestCase first and then the other private slots in the order they are declared,
// all on one object. The class has no fields, so tests can affect each other only through global
// state such as the window registry and the program folder.
class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerForms(); }

    void startUpShowsOnlyTheStartWindowWithATableColour()
    {
        Harness harness;
        Modulo1::Main();
        // Comparing the whole list also fails if a second window is open beside the expected one.
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormAvvio")});
        QVERIFY(testing::randomColours().contains(backgroundOf(QStringLiteral("FormAvvio"))));
        // Start-up leaves the catalogue alone: the exercise windows fill it.
        QVERIFY(Modulo1::Regioni[0].isEmpty());

        auto *start = qobject_cast<FormAvvio *>(windows().find(QStringLiteral("FormAvvio")));
        QCOMPARE(start->Label2->text(), QStringLiteral("Orvessa"));
        QCOMPARE(start->BottoneAvvio->text(), QStringLiteral("Avvio"));
        // The designed window, and under it the players' row.
        QCOMPARE(start->client()->size(), QSize(640, 421 + toolkit::twipsToPixels(PlayersRow::HeightTwips)));
        QCOMPARE(start->BottoneAvvio->geometry(), QRect(232, 232, 137, 169));
        // The built-in pictures are linked into the program: the button shows the small map.
        QCOMPARE(start->BottoneAvvio->icon().pixmap(QSize(110, 130)).size(), QSize(110, 130));
        QCOMPARE(start->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        // The title is shrunk only as far as the label's width needs.
        QVERIFY(QFontMetrics(start->Label2->font()).horizontalAdvance(QStringLiteral("Orvessa"))
                <= start->Label2->width());
    }

    void avvioLeadsToTheMenuWithExactlyOneWindowOpen()
    {
        Harness harness;
        FormMenu *menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormMenu")});
        QVERIFY(testing::randomColours().contains(backgroundOf(QStringLiteral("FormMenu"))));
        QCOMPARE(menu->client()->size(), QSize(615, 461));
        QCOMPARE(menu->Command1->text(), QStringLiteral("Esci"));
        QCOMPARE(menu->Command4->text(), QStringLiteral("Impara i nomi delle regioni"));
        QCOMPARE(menu->Command2->text(), QStringLiteral("Colora le regioni"));
        QCOMPARE(menu->Command3->text(), QStringLiteral("Ricostruisci l'Orvessa"));
        QCOMPARE(menu->Command5->text(), QStringLiteral("Capoluoghi di regione"));
        QCOMPARE(menu->Command6->text(), QStringLiteral("Abbina capoluoghi e regioni"));
        // "Esci" comes first in the tab order, the exercises follow top to bottom, then the
        // parts of the map.
        QStringList tabOrder;
        // Qt's focus chain is a ring that also holds widgets Tab never stops at, hence the filter.
        // The walk starts and ends at Command1, so the condition has to be tested after the step:
        // a plain while loop would stop before its first widget.
        QWidget *widget = menu->Command1;
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(menu))
                tabOrder.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != menu->Command1);
        QCOMPARE(tabOrder, (QStringList{"Command1", "Command4", "Command2", "Command3", "Command5", "Command6",
                                        "ParteTutta", "ParteNord", "ParteCentro", "ParteSud"}));
        // QWidget::focusWidget gives the child that last asked for focus within the window, so
        // this holds even when the platform has not made the menu the active window.
        QCOMPARE(menu->focusWidget(), menu->Command1);
    }

    void noToTheExitQuestionLeavesTheMenuAsItWas()
    {
        Harness harness;
        FormMenu *menu = openMenu();
        const quint32 colour = backgroundOf(QStringLiteral("FormMenu"));
        // The answer must be in place before the click, because the question is asked while the
        // click is being handled.
        harness.answers = {toolkit::MessageAnswer::No};
        QTest::mouseClick(menu->Command1, Qt::LeftButton);

        QCOMPARE(harness.messages.size(), 1);
        QCOMPARE(harness.messages[0].text, QStringLiteral("Vuoi uscire dal programma?"));
        QCOMPARE(harness.messages[0].title, QStringLiteral("Orvessa"));
        QCOMPARE(harness.messages[0].icon, toolkit::MessageIcon::Question);
        QCOMPARE(harness.messages[0].buttons, toolkit::MessageButtons::YesNo);
        QCOMPARE(harness.ended, 0);
        // Comparing pointers shows that the same menu object is still registered, not merely
        // another window of that name.
        QCOMPARE(windows().find(QStringLiteral("FormMenu")), menu);
        QCOMPARE(backgroundOf(QStringLiteral("FormMenu")), colour);
    }

    void yesToTheExitQuestionEndsTheProgram()
    {
        Harness harness;
        FormMenu *menu = openMenu();
        harness.answers = {toolkit::MessageAnswer::Yes};
        QTest::mouseClick(menu->Command1, Qt::LeftButton);
        QCOMPARE(harness.ended, 1);
        QVERIFY(windows().openWindows().isEmpty());
    }

    void theMenuIsBuiltAfreshWithANewColourOnEveryReturn()
    {
        Harness harness(99);
        // An exercise stands in for the real ones: the menu opens it and comes back.
        windows().registerWindow(QStringLiteral("Esercizio"),
                                 [] { return new toolkit::Window(QStringLiteral("Esercizio")); });
        FormMenu *menu = openMenu();
        QSet<quint32> colours;
        for (int i = 0; i < 40; ++i) {
            // The exercise opens before the menu closes, and closes only after the new menu is
            // shown, so at least one window is open at each step. The check on harness.ended after
            // the loop relies on this order.
            windows().show(QStringLiteral("Esercizio"));
            windows().close(menu);
            Harness::flushDeletes();
            // The old pointer belongs to a closed window, so it is replaced here before the next
            // round closes the menu again.
            menu = qobject_cast<FormMenu *>(windows().show(QStringLiteral("FormMenu")));
            windows().close(QStringLiteral("Esercizio"));
            QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormMenu")});
            QVERIFY(testing::randomColours().contains(backgroundOf(QStringLiteral("FormMenu"))));
            colours.insert(backgroundOf(QStringLiteral("FormMenu")));
        }
        // Draws may repeat, so 40 returns need only give six different colours.
        QVERIFY2(colours.size() > 5, "returns to the menu should show varied colours");
        QCOMPARE(harness.ended, 0);
    }

    void randomColourNeverDrawsTheEmptyPositionAndFavoursPaleMagenta()
    {
        Harness harness(2024);
        // Large enough to make chance deviations small: a colour with one share in 18 is expected
        // 10000 times, pale magenta with two shares 20000 times. The 5% tolerance then accepts
        // 9501 to 10499 and 19001 to 20999.
        constexpr int Draws = 180000;
        QMap<quint32, int> counts;
        for (int i = 0; i < Draws; ++i)
            ++counts[ModuloColoriSuoni::ColoreCasuale()];
        QCOMPARE(counts.size(), testing::randomColours().size());
        QVERIFY(!counts.contains(0));
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            QVERIFY(testing::randomColours().contains(it.key()));
            const double expected = it.key() == 0x00FFC0FF ? Draws * 2.0 / 18 : Draws / 18.0;
            QVERIFY2(qAbs(it.value() - expected) < expected * 0.05,
                     qPrintable(QString::number(it.key(), 16) + ": " + QString::number(it.value())));
        }
    }

    void correctSoundPicksEachClipAboutAQuarterOfTheTime()
    {
        Harness harness(7);
        QTemporaryDir folder;
        testing::writeClips(folder.path());
        toolkit::setProgramFolder(folder.path());
        constexpr int Calls = 8000;
        for (int i = 0; i < Calls; ++i)
            ModuloColoriSuoni::SuonoGiusto();
        ModuloColoriSuoni::SuonoSbagliato();
        QCOMPARE(harness.sounds.alerts, 0);
        // The extra entry is the single wrong-answer sound. The counting loop stops at Calls to
        // leave it out, and it is checked last.
        QCOMPARE(harness.sounds.played.size(), Calls + 1);
        QMap<QString, int> counts;
        for (int i = 0; i < Calls; ++i)
            ++counts[harness.sounds.played[i]];
        QCOMPARE(counts.size(), 4);
        for (int n = 1; n <= 4; ++n) {
            const QString path = folder.path() + QStringLiteral("/suoni/si%1.wav").arg(n);
            // With 8000 calls each clip is expected 2000 times and must lie strictly within 200 of
            // that, so 1801 to 2199 pass. A clip that was never played counts as 0 and fails.
            QVERIFY2(qAbs(counts.value(path) - Calls / 4) < Calls / 4 / 10, qPrintable(path));
        }
        QCOMPARE(harness.sounds.played.last(), folder.path() + QStringLiteral("/suoni/no.wav"));
    }

    void aMissingClipGivesTheAlertInstead()
    {
        Harness harness;
        QTemporaryDir empty;
        toolkit::setProgramFolder(empty.path());
        ModuloColoriSuoni::SuonoGiusto();
        ModuloColoriSuoni::SuonoSbagliato();
        QVERIFY(harness.sounds.played.isEmpty());
        // One alert for each of the two calls, so both the right and the wrong sound must fall
        // back.
        QCOMPARE(harness.sounds.alerts, 2);
    }

    void aboutBoxShowsFourLinesOfCredits()
    {
        Harness harness;
        Modulo1::MostraInformazioni();
        QCOMPARE(harness.messages.size(), 1);
        QCOMPARE(harness.messages[0].title, QStringLiteral("Orvessa"));
        QCOMPARE(harness.messages[0].icon, toolkit::MessageIcon::Information);
        QCOMPARE(harness.messages[0].buttons, toolkit::MessageButtons::Ok);
        // split keeps empty parts, so a blank line counts too: four parts mean exactly three line
        // breaks.
        QCOMPARE(harness.messages[0].text.split(QLatin1Char('\n')).size(), 4);
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
