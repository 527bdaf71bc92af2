// SPDX-License-Identifier: GPL-3.0-or-later
#include "../common/TestSupport.h"
#include "MenuClick.h"

#include "Modulo1.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormMenu.h"
#include "forms/Forms.h"
#include "exercise/ExerciseModel.h"
#include "toolkit/Fonts.h"

#include <QLabel>
#include <QtTest>

namespace {

// The smallest exercise with a score: it resets when it starts and counts the answers the
// test gives it, in the order the scored windows do.
class Quiz : public toolkit::Window
{
public:
    // The frame is built on this window, whose toolkit::Window base is already constructed by
    // then. The default kind is the one the registry's factory uses, so windows from openQuiz()
    // are scored.
    explicit Quiz(ExerciseFrame::Kind kind = ExerciseFrame::Kind::Scored)
        : toolkit::Window(QStringLiteral("Quiz"))
        , frame(new ExerciseFrame(this, kind))
    {
        setClientSizeTwips(9510, 7785);
    }

    void load() override
    {
        // MenuAzzera is null in the kinds without a score, which have nothing to reset.
        if (frame->MenuAzzera)
            frame->MenuAzzera_Click();
    }

    void answer(bool correct)
    {
        // Goes straight to the model; labels and faces are left to the frame, so the tests check
        // that it follows the model by itself.
        frame->model->answer(correct);
    }

    ExerciseFrame *frame;
};

// A snapshot by value of the shared counters and of what the window shows, so that states before
// and after a step can be compared.
struct Score
{
    qint16 esatti, errati;
    QString etichettaEsatti, etichettaErrati;
    bool happyVisible, sadVisible;

    // Needs a scored quiz, since the labels are dereferenced unchecked and are null in the other
    // kinds. It must also be on screen: isVisible() is false for a child of a window not shown.
    static Score of(const Quiz *quiz)
    {
        const ExerciseFrame *f = quiz->frame;
        return {Modulo1::NumeroEsatti, Modulo1::NumeroErrati, f->EtichettaEsatti->text(),
                f->EtichettaErrati->text(), f->ComandoIconaSi->isVisible(), f->ComandoIconaNo->isVisible()};
    }
    bool operator==(const Score &) const = default;
};

} // namespace

using Kind = ExerciseFrame::Kind;
// Lets Kind be a column type in the data tables. It has to stand at global scope, outside the
// unnamed namespace and the class.
Q_DECLARE_METATYPE(Kind)

class TestExerciseFrame : public QObject
{
    Q_OBJECT

private:
    // Written by the FormMenu factory each time it builds a menu, and read by the test that leaves
    // the quiz with Yes.
    QStringList m_openWhenMenuBuilt;

    Quiz *openQuiz()
    {
        // The cast holds because the factory registered under this name in initTestCase() returns
        // a Quiz.
        return static_cast<Quiz *>(toolkit::windows().show(QStringLiteral("Quiz")));
    }

private slots:
    void initTestCase()
    {
        toolkit::installFontSubstitutions();
        // Comes before the registrations below, so that no entry made here can take the place of
        // the test's own factories.
        registerForms();
        auto &registry = toolkit::windows();
        registry.registerWindow(QStringLiteral("Quiz"), [] { return new Quiz; });
        // The menu, noting which windows were open when it was built.
        registry.registerWindow(QStringLiteral("FormMenu"), [this] {
            // Read before the menu is constructed, so the list shows what was open at the moment
            // the menu was asked for.
            m_openWhenMenuBuilt = toolkit::windows().openWindows();
            return new FormMenu;
        });
    }

    void menuBarHasTheCommandsOfItsKind_data()
    {
        // Names and captions are compared exactly and in menu bar order. The trailing spaces
        // count: five after Informazioni when learning the names, ten in the other kinds.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("learn the names")
            << Kind::Explore << QStringList{"MenuInformazioni", "MenuVoce", "mnuEsci"}
            << QStringList{"Informazioni     ", "Voce", "Esci"};
        QTest::newRow("scored")
            << Kind::Scored << QStringList{"MenuAzzera", "MenuInformazioni", "MenuVoce", "mnuEsci"}
            << QStringList{"Azzera conteggio          ", "Informazioni          ", "Voce", "Esci"};
        QTest::newRow("match")
            << Kind::ScoredMatch << QStringList{"MenuAzzera", "MenuInformazioni", "MenuVoce", "mnuEsci"}
            << QStringList{"Azzera conteggio          ", "Informazioni          ", "Voce", "Esci"};
        QTest::newRow("puzzle")
            << Kind::Reward << QStringList{"mnuInformazioni", "MenuVoce", "mnuEsci"}
            << QStringList{"Informazioni          ", "Voce", "Esci"};
    }
    void menuBarHasTheCommandsOfItsKind()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, names);
        QFETCH(QStringList, captions);
        Quiz quiz(kind);
        QStringList shownNames, shownCaptions;
        for (const QAction *command : quiz.menuBar()->actions()) {
            // Each entry must be a command that acts on a click, not the title of a submenu.
            QVERIFY(!command->menu());
            shownNames.append(command->objectName());
            shownCaptions.append(command->text());
        }
        QCOMPARE(shownNames, names);
        QCOMPARE(shownCaptions, captions);

        const bool scored = kind == Kind::Scored || kind == Kind::ScoredMatch;
        QCOMPARE(quiz.frame->MenuAzzera != nullptr, scored);
        QCOMPARE(quiz.frame->EtichettaEsatti != nullptr, scored);
        // Holds both ways: the scored kinds have labels, and the other kinds have no QLabel
        // anywhere in the window.
        QCOMPARE(quiz.findChildren<QLabel *>().isEmpty(), !scored);
    }

    // Both faces show at the start, on top of each other; the one above hides the other.
    void facesStackAsLaidOut_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("onTop");
        QTest::newRow("scored") << Kind::Scored << "ComandoIconaNo";
        QTest::newRow("match") << Kind::ScoredMatch << "ComandoIconaSi";
    }
    void facesStackAsLaidOut()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, onTop);
        Quiz quiz(kind);
        const ExerciseFrame *f = quiz.frame;
        QCOMPARE(f->ComandoIconaSi->geometry(), f->ComandoIconaNo->geometry());
        // This quiz is never shown, so isVisible() would be false for both faces; isHidden() tells
        // whether one was hidden explicitly.
        QVERIFY(!f->ComandoIconaSi->isHidden() && !f->ComandoIconaNo->isHidden());
        // Both faces cover this point, and childAt() returns the topmost child there, which
        // reveals the stacking order.
        const QWidget *seen = quiz.client()->childAt(f->ComandoIconaSi->geometry().center());
        QVERIFY(seen);
        QCOMPARE(seen->objectName(), onTop);
    }

    void resettingTwiceLeavesZeros()
    {
        // Created before the window, and so destroyed after the quiz pointer's last use. It
        // records the message boxes and holds the answers they are to get.
        testing::Harness harness;
        Quiz *quiz = openQuiz();
        quiz->answer(true);
        quiz->answer(false);
        quiz->answer(false);
        // A counted number is shown with a leading space, while a reset writes a plain "0", so the
        // two forms tell which path last wrote the label.
        QCOMPARE(Score::of(quiz).etichettaErrati, QStringLiteral(" 2"));

        testing::clickMenuCommand(quiz, quiz->frame->MenuAzzera);
        testing::clickMenuCommand(quiz, quiz->frame->MenuAzzera);
        const Score score = Score::of(quiz);
        QCOMPARE(score.etichettaEsatti, QStringLiteral("0"));
        QCOMPARE(score.etichettaErrati, QStringLiteral("0"));
        QCOMPARE(score.esatti, qint16(0));
        QCOMPARE(score.errati, qint16(0));
        // The faces stay as the last answer left them.
        QVERIFY(!score.happyVisible && score.sadVisible);
    }

    void firstCorrectAnswerAfterResetShowsOne()
    {
        testing::Harness harness;
        Quiz *quiz = openQuiz();
        // Leaves a wrong count of 1 and the sad face, so the reset has something to clear and the
        // correct answer has a face to change.
        quiz->answer(false);
        testing::clickMenuCommand(quiz, quiz->frame->MenuAzzera);
        quiz->answer(true);
        const Score score = Score::of(quiz);
        QCOMPARE(score.etichettaEsatti, QStringLiteral(" 1"));
        QCOMPARE(score.etichettaErrati, QStringLiteral("0"));
        QCOMPARE(score.esatti, qint16(1));
        QCOMPARE(score.errati, qint16(0));
        QVERIFY(score.happyVisible && !score.sadVisible);
    }

    void countersStopAtTheirLimit()
    {
        testing::Harness harness;
        Quiz *quiz = openQuiz();
        // Set after opening, because the reset in load() would clear them. The first answer of
        // each sort brings 32766 to 32767, the largest qint16, and the next two must leave it
        // there instead of wrapping to a negative number.
        Modulo1::NumeroEsatti = 32766;
        Modulo1::NumeroErrati = 32766;
        for (int i = 0; i < 3; ++i) {
            quiz->answer(true);
            quiz->answer(false);
        }
        const Score score = Score::of(quiz);
        QCOMPARE(score.esatti, qint16(32767));
        QCOMPARE(score.errati, qint16(32767));
        QCOMPARE(score.etichettaEsatti, QStringLiteral(" 32767"));
        QCOMPARE(score.etichettaErrati, QStringLiteral(" 32767"));
    }

    void aboutComesFromTheMenuBar()
    {
        testing::Harness harness;
        Quiz *quiz = openQuiz();
        testing::clickMenuCommand(quiz, quiz->frame->MenuInformazioni);
        QCOMPARE(harness.messages.size(), 1);
        QCOMPARE(harness.messages[0].icon, toolkit::MessageIcon::Information);
        QCOMPARE(harness.messages[0].buttons, toolkit::MessageButtons::Ok);
        QCOMPARE(harness.messages[0].title, QStringLiteral("Orvessa"));
        QCOMPARE(toolkit::windows().openWindows(), QStringList{"Quiz"});
    }

    void answeringNoToTheMenuQuestionChangesNothing()
    {
        testing::Harness harness;
        // The answer must be in place before the click below, which asks the question and acts on
        // the reply within the same call.
        harness.answers = {toolkit::MessageAnswer::No};
        Quiz *quiz = openQuiz();
        quiz->answer(true);
        quiz->answer(false);
        quiz->answer(true);
        const Score before = Score::of(quiz);

        testing::clickMenuCommand(quiz, quiz->frame->mnuEsci);
        QCOMPARE(harness.messages.size(), 1);
        const toolkit::MessageRequest &question = harness.messages[0];
        QCOMPARE(question.text, QStringLiteral("Vuoi tornare al menù?"));
        QCOMPARE(question.icon, toolkit::MessageIcon::Question);
        QCOMPARE(question.buttons, toolkit::MessageButtons::YesNo);
        QCOMPARE(question.title, QStringLiteral("Orvessa"));

        // Carries out deferred deletions first, so that a window wrongly closed on No would be
        // gone by the checks below.
        testing::Harness::flushDeletes();
        QCOMPARE(toolkit::windows().openWindows(), QStringList{"Quiz"});
        // The same object, not a new window opened under the same name.
        QCOMPARE(toolkit::windows().find(QStringLiteral("Quiz")), quiz);
        QVERIFY(quiz->isVisible());
        QVERIFY(Score::of(quiz) == before);
    }

    void answeringYesShowsTheMenuThenCloses()
    {
        testing::Harness harness;
        harness.answers = {toolkit::MessageAnswer::Yes};
        Quiz *quiz = openQuiz();
        quiz->answer(true);
        quiz->answer(false);
        // A QPointer turns null when its object is destroyed, so the deletion can be checked
        // without touching the dead window; quiz itself must not be used after the flush.
        const QPointer<Quiz> closing = quiz;

        testing::clickMenuCommand(quiz, quiz->frame->mnuEsci);
        // Quiz was still open when the menu was built, so there is no moment without a window
        // between the two.
        QCOMPARE(m_openWhenMenuBuilt, QStringList{"Quiz"}); // the menu came first
        testing::Harness::flushDeletes();
        QVERIFY(!closing);
        QCOMPARE(toolkit::windows().openWindows(), QStringList{"FormMenu"});
        QVERIFY(toolkit::windows().find(QStringLiteral("FormMenu"))->isVisible());
        QCOMPARE(harness.ended, 0);
        // Leaving keeps the counts; the next exercise resets them when it starts.
        QCOMPARE(Modulo1::NumeroEsatti, qint16(1));
        QCOMPARE(Modulo1::NumeroErrati, qint16(1));

        // Opens a new Quiz while both counters still stand at 1, so the zeros below can come only
        // from the reset at its start.
        const Score next = Score::of(openQuiz());
        QCOMPARE(next.etichettaEsatti, QStringLiteral("0"));
        QCOMPARE(next.esatti, qint16(0));
        QCOMPARE(next.errati, qint16(0));
    }
};

QTEST_MAIN(TestExerciseFrame)
#include "test_exercise_frame.moc"
