// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says aloud, heard through the tests' recording engine: each exercise's
// questions in their order (after the clip, never over it), the names picked up and chosen,
// the praise, "listen again" and "Voce" off.

#include "../common/ExerciseSupport.h"
#include "SpeechLog.h"

#include "Modulo1.h"
#include "forms/ExerciseFrame.h"
#include "forms/ExerciseVoice.h"
#include "forms/FormColora.h"
#include "forms/FormOrvessa1.h"
#include "forms/FormOrvessa3.h"
#include "forms/FormOrvessa5.h"
#include "forms/Forms.h"
#include "WindowNames.h"
#include "exercise/ExerciseModel.h"
#include "exercise/Round.h"
#include "toolkit/DragDrop.h"
#include "toolkit/FittedLabel.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace testing;
using voice::Voice;

namespace {

// Long enough to tell "after the clip" from "at once", short enough for a quick test.
constexpr int ClipMs = 300;

// A session whose clips last ClipMs each.
struct VoiceSession : Session
{
    VoiceSession() { writeClipsOfLength(folder.path(), ClipMs); }
};

// Answers and checks that what the answer leads to is said only once the clip has played:
// nothing at once, then what `expected` gives once it is answered, no earlier than the
// clip's length after the answer.
void expectSaidAfterTheClip(const SpeechLog &log, const VoiceSession &session, const std::function<void()> &answer,
                            const std::function<QString()> &expected)
{
    const qsizetype before = log.said().size();
    QElapsedTimer sinceAnswer;
    sinceAnswer.start();
    answer();
    QVERIFY(!session.sounds.played.isEmpty());
    const int clip = toolkit::clipMilliseconds(session.sounds.played.last());
    QCOMPARE(clip, ClipMs);
    QTest::qWait(ClipMs / 2);
    QCOMPARE(log.said().size(), before);
    QTRY_COMPARE(log.said().size(), before + 1);
    QVERIFY2(sinceAnswer.elapsed() >= clip, qPrintable(QString::number(sinceAnswer.elapsed())));
    QCOMPARE(log.said().last(), expected());
}

QPoint centreOf(const QWidget *control)
{
    return control->mapToGlobal(control->rect().center());
}

} // namespace

class TestVoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Found and chosen here as well as by CTest, so that a run by hand never speaks
        // through the desktop. The engine takes its time to start, as a real one does.
        QCoreApplication::addLibraryPath(QStringLiteral(ORVESSA_TEST_PLUGIN_DIR));
        qputenv("ORVESSA_SPEECH_ENGINE", "orvessa-recording");
        qputenv("ORVESSA_TEST_SPEECH_START_MS", "400");
        registerForms();
    }

    // The window opens without waiting for the engine, and its first question is said as
    // soon as the engine is ready. (First: only now is the engine still starting.)
    void firstQuestionWaitsForTheEngineNotTheWindow()
    {
        VoiceSession session;
        SpeechLog log;
        auto *form = qobject_cast<FormColora *>(toolkit::windows().show(windowName::Colour));
        QVERIFY(form);
        QCOMPARE(Voice::instance().status(), Voice::Status::Starting);
        QVERIFY(!form->Label3->text().isEmpty());
        QVERIFY(log.lines().isEmpty());
        QTRY_COMPARE(Voice::instance().status(), Voice::Status::Ready);
        QTRY_COMPARE(log.said(), QStringList{SpeechLog::say(form->Label3->text())});
        QVERIFY(form->frame->voice->MenuVoce->isChecked());
        QVERIFY(form->frame->voice->ComandoAscolta->isEnabled());
    }

    // A seeded series of the map exercises: the first question on opening; nothing after a
    // wrong answer; the next question after the happy clip; of questions answered faster
    // than the clip, only the one on show; "Bravo!" after the last clip.
    void mapSeriesIsSaidQuestionByQuestion_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("colour") << QString(windowName::Colour);
        QTest::newRow("capitals") << QString(windowName::Capitals);
    }
    void mapSeriesIsSaidQuestionByQuestion()
    {
        QFETCH(QString, window);
        VoiceSession session;
        SpeechLog log;
        auto *form = openExercise<FormColora>(window, OpenUntil::Active);
        QVERIFY(form);
        const auto question = [form] { return SpeechLog::say(form->Label3->text()); };
        const auto click = [form](int region) { QTest::mouseClick(form->Command1[region], Qt::LeftButton); };
        QTRY_COMPARE(log.said(), QStringList{question()});
        QStringList expected = log.said();
        const QString first = form->Label3->text();

        click((form->RegioneCorrente() + 1) % regions::Count);
        letTheVoiceFinish();
        QCOMPARE(log.said(), expected);

        expectSaidAfterTheClip(log, session, [&] { click(form->RegioneCorrente()); }, question);
        expected.append(question());

        for (int n = 2; n < regions::Count; ++n)
            click(form->RegioneCorrente());
        letTheVoiceFinish();
        expected.append(question());
        QCOMPARE(log.said(), expected);

        // "Bravo!" then the review, after the last clip: the first question had a wrong answer.
        const qsizetype before = log.said().size();
        click(form->RegioneCorrente());
        QTest::qWait(ClipMs / 2);
        QCOMPARE(log.said().size(), before);
        const QStringList review{SpeechLog::say(QStringLiteral("Bravo!")), SpeechLog::say(QStringLiteral("Da ripassare:")),
                                 SpeechLog::say(first), SpeechLog::say(QStringLiteral("1 errore"))};
        QTRY_COMPARE(log.said().mid(before), review);
        QCOMPARE(session.messages.first().text, "Bravo!\n\nDa ripassare:\n" + first + ": 1 errore");
    }

    // Stuck on a question, the child hears its name again once the third wrong answer's
    // clip is over; the first two wrong answers say nothing.
    void helpSaysTheNameAgainAtTheThirdWrongAnswer_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("colour") << QString(windowName::Colour);
        QTest::newRow("capitals") << QString(windowName::Capitals);
        QTest::newRow("rebuild") << QString(windowName::Rebuild);
    }
    void helpSaysTheNameAgainAtTheThirdWrongAnswer()
    {
        QFETCH(QString, window);
        VoiceSession session;
        SpeechLog log;
        auto *shown = openExercise<toolkit::Window>(window, OpenUntil::Active);
        QVERIFY(shown);
        auto *label = shown->findChild<QLabel *>(QStringLiteral("Label3"));
        const QString name = label->text();
        std::function<void()> wrong;
        if (auto *map = qobject_cast<FormColora *>(shown)) {
            wrong = [map] { QTest::mouseClick(map->Command1[(map->RegioneCorrente() + 1) % regions::Count], Qt::LeftButton); };
        } else {
            auto *rebuild = qobject_cast<FormOrvessa3 *>(shown);
            // A place whose centre lies outside the rectangle of the region offered.
            const QRect offered = rebuild->Image1[rebuild->RegioneCorrente()]->geometry();
            QWidget *other = nullptr;
            for (QLabel *place : rebuild->Image1)
                if (!offered.contains(place->geometry().center()))
                    other = place;
            QVERIFY(other);
            wrong = [rebuild, other] { dragTo(rebuild->Image2, centreOf(other)); };
        }
        QTRY_COMPARE(log.said(), QStringList{SpeechLog::say(name)});
        wrong();
        wrong();
        letTheVoiceFinish();
        QCOMPARE(log.said().size(), 1);
        expectSaidAfterTheClip(log, session, wrong, [&] { return SpeechLog::say(name); });
        QCOMPARE(label->text(), name);
    }

    // The rebuild exercise says the region it offers, the next one after the clip.
    void rebuildSaysTheRegionOffered()
    {
        VoiceSession session;
        SpeechLog log;
        auto *form = openExercise<FormOrvessa3>(windowName::Rebuild, OpenUntil::Active);
        QVERIFY(form);
        const auto offered = [form] { return SpeechLog::say(form->Label3->text()); };
        QTRY_COMPARE(log.said(), QStringList{offered()});
        const QString first = form->Label3->text();
        expectSaidAfterTheClip(log, session, [&] {
            dragTo(form->Image2, centreOf(form->Image1[form->RegioneCorrente()]));
        }, offered);
        QVERIFY(form->Label3->text() != first);
    }

    // The match exercise says each name picked up, by the mouse or by a key, and never
    // over the clip of the match just made.
    void matchSaysTheNamePickedUp()
    {
        VoiceSession session;
        SpeechLog log;
        auto *form = openExercise<FormOrvessa5>(windowName::Match, OpenUntil::Active);
        QVERIFY(form);
        letTheVoiceFinish();
        QVERIFY(log.said().isEmpty());

        QLabel *name = form->Label3[0];
        QTest::mousePress(name, Qt::LeftButton, {}, name->rect().center());
        QTest::mouseRelease(name, Qt::LeftButton, {}, name->rect().center());
        QTRY_COMPARE(log.said(), QStringList{SpeechLog::say(name->text())});

        // A right match, then the next name picked up at once: said once the clip is over.
        const QString second = form->Label3[1]->text();
        expectSaidAfterTheClip(log, session, [&] {
            dragTo(name, centreOf(form->Label4[0]));
            QTest::mousePress(form->Label3[1], Qt::LeftButton, {}, form->Label3[1]->rect().center());
            QTest::mouseRelease(form->Label3[1], Qt::LeftButton, {}, form->Label3[1]->rect().center());
        }, [&] { return SpeechLog::say(second); });

        letTheVoiceFinish();
        form->Label3[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Label3[2], Qt::Key_Space);
        QVERIFY(form->dragDrop->isKeyboardDrag());
        QTRY_COMPARE(log.said().last(), SpeechLog::say(form->Label3[2]->text()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    // Learning the names: the name chosen is said as its region lights up.
    void learningSaysTheNameChosen()
    {
        VoiceSession session;
        SpeechLog log;
        auto *form = openExercise<FormOrvessa1>(windowName::LearnNames, OpenUntil::Active);
        QVERIFY(form);
        QTest::mouseClick(form->Option1[5], Qt::LeftButton, {}, QPoint(8, form->Option1[5]->height() / 2));
        QTRY_COMPARE(log.said(), QStringList{SpeechLog::say(Modulo1::Regioni[5])});
        form->Option1[9]->setFocus();
        QTest::keyClick(form->Option1[9], Qt::Key_Space);
        QTRY_COMPARE(log.said().last(), SpeechLog::say(Modulo1::Regioni[9]));
    }

    // The speaker control and F5 say the question again, stopping what is still said.
    void listenAgainSaysTheQuestionAgain()
    {
        VoiceSession session;
        SpeechLog log;
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        QToolButton *speaker = form->frame->voice->ComandoAscolta;
        QVERIFY(speaker && speaker->isVisible());
        QCOMPARE(speaker->accessibleName(), QStringLiteral("Ascolta di nuovo"));
        QVERIFY(!speaker->icon().isNull());
        const QString question = SpeechLog::say(form->Label3->text());
        QTRY_COMPARE(log.lines(), QStringList{question});

        QTest::mouseClick(speaker, Qt::LeftButton);
        QTRY_COMPARE(log.lines(), (QStringList{question, QStringLiteral("stop"), question}));
        QTest::keyClick(form, Qt::Key_F5);
        QTRY_COMPARE(log.lines(), (QStringList{question, QStringLiteral("stop"), question, QStringLiteral("stop"), question}));
    }

    // "Voce" off: the clips alone, no question, no speaker; the choice is the same in every
    // window, and on again the voice speaks again.
    void voiceOffLeavesOnlyTheClips()
    {
        VoiceSession session;
        SpeechLog log;
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        QTRY_COMPARE(log.said().size(), 1);
        ExerciseVoice *voice = form->frame->voice;
        QCOMPARE(voice->MenuVoce->text(), QStringLiteral("Voce"));
        QCOMPARE(voice->MenuVoce->shortcut(), QKeySequence(QStringLiteral("Alt+V")));
        voice->MenuVoce->trigger();
        QVERIFY(!Voice::instance().isOn());
        QVERIFY(!voice->MenuVoce->isChecked());
        QVERIFY(!voice->ComandoAscolta->isEnabled());
        QVERIFY(voice->ComandoAscolta->toolTip().contains(QStringLiteral("Voce")));

        QTest::mouseClick(form->Command1[form->RegioneCorrente()], Qt::LeftButton);
        QCOMPARE(session.sounds.played.size(), 1);
        QTest::keyClick(form, Qt::Key_F5);
        letTheVoiceFinish();
        QCOMPARE(log.said().size(), 1);

        auto *other = openExercise<FormOrvessa3>(windowName::Rebuild, OpenUntil::Active);
        QVERIFY(other);
        QVERIFY(!other->frame->voice->MenuVoce->isChecked());
        letTheVoiceFinish();
        QCOMPARE(log.said().size(), 1);
        other->frame->voice->MenuVoce->trigger();
        QVERIFY(form->frame->voice->MenuVoce->isChecked());
        QVERIFY(form->frame->voice->ComandoAscolta->isEnabled());
        QTest::keyClick(other, Qt::Key_F5);
        QTRY_COMPARE(log.said().last(), SpeechLog::say(other->Label3->text()));
    }

    // Names are said in the program's own language whatever the language shown; phrases
    // in the language shown.
    void namesInTheSourceLanguagePhrasesInTheLanguageShown()
    {
        VoiceSession session;
        SpeechLog log;
        auto *form = openExercise<FormOrvessa1>(windowName::LearnNames, OpenUntil::Active);
        QVERIFY(form);
        Voice::instance().setShownLanguage(QStringLiteral("en"));
        form->frame->voice->sayPhrase(QStringLiteral("Well done!"));
        QTRY_COMPARE(log.said(), QStringList{SpeechLog::say(QStringLiteral("Well done!"), QStringLiteral("en_GB"))});
        // A phrase with a name in it: each part in its own language, one after the other.
        form->frame->voice->sayParts({{QStringLiteral("To practise:"), Voice::Words::Phrase},
                                      {Modulo1::Regioni[4], Voice::Words::Name},
                                      {QStringLiteral("1 mistake"), Voice::Words::Phrase}});
        QTRY_COMPARE(log.said().mid(1), (QStringList{SpeechLog::say(QStringLiteral("To practise:"), QStringLiteral("en_GB")),
                                                     SpeechLog::say(Modulo1::Regioni[4]),
                                                     SpeechLog::say(QStringLiteral("1 mistake"), QStringLiteral("en_GB"))}));
        // On its round mark: only the mark and the name take a click, not the row.
        QTest::mouseClick(form->Option1[2], Qt::LeftButton, {}, QPoint(8, form->Option1[2]->height() / 2));
        QTRY_COMPARE(log.said().last(), SpeechLog::say(Modulo1::Regioni[2]));
        Voice::instance().setShownLanguage(QStringLiteral("it"));
    }

    // A round of one part is named before its first question, and a review before its own
    // ("Ripassiamo: 2 regioni"); the questions after them are said alone.
    void aRoundOfAPartOrAReviewIsNamedFirst()
    {
        VoiceSession session;
        SpeechLog log;
        lesson::choosePart(regions::MapPart::North);
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        lesson::choosePart(std::nullopt);
        QVERIFY(form);
        QVERIFY(regions::PartOf[form->RegioneCorrente()] == regions::MapPart::North);
        QTRY_COMPARE(log.said(), (QStringList{SpeechLog::say(QStringLiteral("Nord, 8 regioni")),
                                              SpeechLog::say(form->Label3->text())}));
        QTest::mouseClick(form->Command1[form->RegioneCorrente()], Qt::LeftButton);
        letTheVoiceFinish();
        QCOMPARE(log.said().last(), SpeechLog::say(form->Label3->text()));

        const qsizetype before = log.said().size();
        form->frame->startReview({13, 14});
        letTheVoiceFinish();
        QCOMPARE(log.said().mid(before), (QStringList{SpeechLog::say(QStringLiteral("Ripassiamo: 2 regioni")),
                                                      SpeechLog::say(form->Label3->text())}));
    }
};

QTEST_MAIN(TestVoice)
#include "test_voice.moc"
