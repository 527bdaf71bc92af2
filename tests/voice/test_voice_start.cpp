// SPDX-License-Identifier: GPL-3.0-or-later
// How the voice starts on desktops that differ: without any voice (no engine, an engine
// that cannot reach its service, no voice for the names' language), with a speech service
// that does not answer (not at all, not what it is asked to say, or only late), and with a
// screen reader running; and how the voice's thread ends with the program.
//
// The voice starts once a run, so each case runs in a program of its own: CTest runs one
// case each (see CMakeLists.txt); in a run of them all, the cases after the first skip.

#include "../common/ExerciseSupport.h"
#include "SilentService.h"
#include "SpeechLog.h"

#include "forms/ExerciseFrame.h"
#include "forms/ExerciseVoice.h"
#include "forms/FormColora.h"
#include "forms/FormOrvessa3.h"
#include "forms/Forms.h"
#include "WindowNames.h"
#include "toolkit/FittedLabel.h"

#include <QPushButton>

#include <QAction>
#include <QDBusConnection>
#include <QToolButton>
#include <QtTest>

#include <cstdio>

using namespace testing;
using voice::Voice;

namespace {

QStringList warnings;

// The deadlines of these tests' voice, shorter than a desktop's to keep the tests short.
constexpr int DeadlineMs = 1000;
// Long enough for any verdict of the voice on a machine busy building (ms).
constexpr int Patience = 30000;

const QString noAnswer = QStringLiteral("Non c'è la voce: il servizio di sintesi vocale del computer non risponde");

// Set by a case whose voice's thread is not held by the speech service when the program ends:
// that thread must then be gone with the application, not outlive it.
bool voiceThreadEnds = false;

void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

// The accessibility bus as a desktop with a screen reader shows it.
class AccessibilityStatus : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool ScreenReaderEnabled READ screenReaderEnabled)
public:
    bool screenReaderEnabled() const { return true; }
};

} // namespace

class TestVoiceStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::addLibraryPath(QStringLiteral(ORVESSA_TEST_PLUGIN_DIR));
        qputenv("ORVESSA_SPEECH_ENGINE", "orvessa-recording");
        registerForms();
    }

    void init()
    {
        if (m_voiceMade)
            QSKIP("The voice starts once a run: this case runs in a program of its own.");
        m_voiceMade = true;
    }

    // No message box and no wait: the windows work as before, the speaker control and
    // "Voce" are disabled and say why, and one line on the log says what is missing.
    void withoutAVoiceTheControlsSayWhy_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("logged");
        QTest::newRow("noEngine") << QByteArray("ORVESSA_SPEECH_ENGINE") << QByteArray("no-such-engine")
                                  << "Non c'è la voce: sul computer manca il servizio di sintesi vocale"
                                  << "no speech engine named \"no-such-engine\"";
        QTest::newRow("engineFails") << QByteArray("ORVESSA_TEST_SPEECH_FAIL") << QByteArray("1")
                                     << "Non c'è la voce: il servizio di sintesi vocale del computer non risponde"
                                     << "no speech service to talk to";
        QTest::newRow("noVoiceForNames") << QByteArray("ORVESSA_TEST_SPEECH_VOICES") << QByteArray("en_GB,fr_FR")
                                        << "Non c'è la voce: sul computer manca una voce per la lingua dei nomi (it)"
                                        << "no voice for the names' language (it)";
    }
    void withoutAVoiceTheControlsSayWhy()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, why);
        QFETCH(QString, logged);
        qputenv(variable.constData(), value);
        voiceThreadEnds = true;
        Session session;
        SpeechLog log;
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        QVERIFY(!form->Label3->text().isEmpty());
        QTRY_COMPARE(Voice::instance().status(), Voice::Status::Unavailable);
        auto *other = openExercise<FormOrvessa3>(windowName::Rebuild, OpenUntil::Active);
        QVERIFY(other);
        QTest::mouseClick(form->Command1[form->RegioneCorrente()], Qt::LeftButton);
        QTest::keyClick(form, Qt::Key_F5);
        letTheVoiceFinish();
        qInstallMessageHandler(previous);

        QVERIFY(session.messages.isEmpty());
        for (ExerciseVoice *voice : {form->frame->voice, other->frame->voice}) {
            QVERIFY(!voice->ComandoAscolta->isEnabled());
            QCOMPARE(voice->ComandoAscolta->toolTip(), why);
            QVERIFY(!voice->MenuVoce->isEnabled());
            QVERIFY(!voice->MenuVoce->isChecked());
            QCOMPARE(voice->MenuVoce->toolTip(), why);
        }
        const QStringList aboutTheVoice = warnings.filter(QStringLiteral("not said aloud"));
        QCOMPARE(aboutTheVoice.size(), 1);
        QVERIFY2(aboutTheVoice.first().contains(logged), qPrintable(aboutTheVoice.first()));
        QVERIFY(log.lines().isEmpty());
    }

    // A service that takes the connection and never answers, or answers the connection and
    // never an utterance: by the deadline the voice is unavailable, with its reason on the
    // controls and one line on the log, and the exercise plays on. The test program's own
    // end is the proof that its end waits on nothing (CTest times a held one out).
    void aServiceThatDoesNotAnswerIsNoVoice_data()
    {
        QTest::addColumn<bool>("connecting");
        QTest::newRow("connection") << true;
        QTest::newRow("utterance") << false;
    }
    void aServiceThatDoesNotAnswerIsNoVoice()
    {
        QFETCH(bool, connecting);
        SilentService service;
        if (connecting) {
            QVERIFY(!service.address().isEmpty());
            // The program's own engine, which reaches the service at the address the desktop gives.
            qunsetenv("ORVESSA_SPEECH_ENGINE");
            qputenv("SPEECHD_ADDRESS", service.address());
        } else {
            qputenv("ORVESSA_TEST_SPEECH_SAY_MS", "3600000");
        }
        Voice::setDeadlines(connecting ? DeadlineMs : Voice::StartDeadlineMs, DeadlineMs);
        Session session;
        SpeechLog log;
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        if (!connecting) // the engine starts, takes the question and never gives it back
            QTRY_COMPARE_WITH_TIMEOUT(Voice::instance().status(), Voice::Status::Ready, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(Voice::instance().status(), Voice::Status::Unavailable, Patience);
        const QString question = form->Label3->text();
        const int right = Modulo1::NumeroEsatti;
        QTest::mouseClick(form->Command1[form->RegioneCorrente()], Qt::LeftButton);
        QCOMPARE(Modulo1::NumeroEsatti, right + 1);
        QVERIFY(form->Label3->text() != question);
        QTest::keyClick(form, Qt::Key_F5);
        letTheVoiceFinish();
        qInstallMessageHandler(previous);

        QVERIFY(session.messages.isEmpty());
        ExerciseVoice *voice = form->frame->voice;
        QVERIFY(!voice->ComandoAscolta->isEnabled());
        QCOMPARE(voice->ComandoAscolta->toolTip(), noAnswer);
        QVERIFY(!voice->MenuVoce->isEnabled());
        QCOMPARE(voice->MenuVoce->toolTip(), noAnswer);
        const QStringList aboutTheVoice = warnings.filter(QStringLiteral("not said aloud"));
        QCOMPARE(aboutTheVoice.size(), 1);
        QVERIFY2(aboutTheVoice.first().contains(QLatin1String("did not answer within 1 s")),
                 qPrintable(aboutTheVoice.first()));
        QVERIFY(log.said().isEmpty());
    }

    // A service that answers only after the deadline: no voice until it answers, then the
    // voice comes on by itself and says the question asked from then on.
    void aServiceThatAnswersLateBringsTheVoiceBack()
    {
        qputenv("ORVESSA_TEST_SPEECH_START_MS", QByteArray::number(3 * DeadlineMs));
        Voice::setDeadlines(DeadlineMs, DeadlineMs);
        voiceThreadEnds = true;
        Session session;
        SpeechLog log;
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        QTRY_COMPARE_WITH_TIMEOUT(Voice::instance().status(), Voice::Status::Unavailable, Patience);
        ExerciseVoice *voice = form->frame->voice;
        QVERIFY(!voice->ComandoAscolta->isEnabled());
        QCOMPARE(voice->ComandoAscolta->toolTip(), noAnswer);

        QTRY_COMPARE_WITH_TIMEOUT(Voice::instance().status(), Voice::Status::Ready, Patience);
        QVERIFY(voice->ComandoAscolta->isEnabled());
        QVERIFY(voice->MenuVoce->isEnabled());
        QVERIFY(voice->MenuVoce->isChecked());
        QTest::keyClick(form, Qt::Key_F5);
        QTRY_VERIFY(log.said().contains(SpeechLog::say(form->Label3->text())));
    }

    // With a screen reader running, the voice starts off: the reader says the questions.
    // The child or the adult may still turn it on.
    void screenReaderRunningTurnsTheVoiceOff()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("No session bus: CTest runs this case under dbus-run-session.");
        AccessibilityStatus status;
        QVERIFY(bus.registerObject(QStringLiteral("/org/a11y/bus"), &status, QDBusConnection::ExportAllProperties));
        QVERIFY(bus.registerService(QStringLiteral("org.a11y.Bus")));

        Session session;
        SpeechLog log;
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        QTRY_COMPARE(Voice::instance().status(), Voice::Status::Ready);
        letTheVoiceFinish();
        QVERIFY(!Voice::instance().isOn());
        QVERIFY(!form->frame->voice->MenuVoce->isChecked());
        QVERIFY(form->frame->voice->MenuVoce->isEnabled());
        QVERIFY(log.lines().isEmpty());

        form->frame->voice->MenuVoce->trigger();
        QTest::keyClick(form, Qt::Key_F5);
        QTRY_COMPARE(log.said(), QStringList{SpeechLog::say(form->Label3->text())});
    }

    // A voice whose thread is slow to end once its run is over (what its libraries hold for
    // it takes time to free on a busy machine): the program's end waits for the thread to be
    // gone, and main() checks that it is once the application is.
    void theVoiceThreadIsGoneWithTheProgram()
    {
        qputenv("ORVESSA_TEST_SPEECH_THREAD_END_MS", "300");
        voiceThreadEnds = true;
        Session session;
        SpeechLog log;
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        QTRY_COMPARE(Voice::instance().status(), Voice::Status::Ready);
        QTest::keyClick(form, Qt::Key_F5);
        QTRY_VERIFY(log.said().contains(SpeechLog::say(form->Label3->text())));
        QCOMPARE(testing::threadsNamed("voice"), 1);
    }

private:
    bool m_voiceMade = false;
};

int main(int argc, char **argv)
{
    int result = 0;
    {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestVoiceStart test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    // The voice went with the application (its end is one of the application's own).
    if (voiceThreadEnds && testing::threadsNamed("voice") != 0) {
        std::fprintf(stderr, "FAIL!  : TestVoiceStart: the voice's thread outlived the application\n");
        return 1;
    }
    return result;
}
#include "test_voice_start.moc"
