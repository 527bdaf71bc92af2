// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice asks of the desktop's speech service, heard at the service's end: the
// program's own engine against a stand-in service that speaks the service's protocol. The
// voice is chosen by language and the service is never asked to list its voices; what is said
// goes as messages, each part of the review in its own language; a new question cuts off only
// what the program itself still says; a service that went away is found again; a service with
// nothing to speak with is no voice. And whatever the service did, the voice's thread ends
// with the program.
//
// The voice starts once a run, so each case runs in a program of its own: CTest runs one case
// each (see CMakeLists.txt); in a run of them all, the cases after the first skip.

#include "../common/ExerciseSupport.h"
#include "StandInService.h"

#include "Modulo1.h"
#include "WindowNames.h"
#include "forms/ExerciseFrame.h"
#include "forms/ExerciseVoice.h"
#include "forms/FormColora.h"
#include "forms/Forms.h"
#include "toolkit/FittedLabel.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <cstdio>

using namespace testing;
using voice::Voice;

namespace {

QStringList warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

// The program's own engine, reaching the service where the desktop would tell it to.
void speakTo(const StandInService &service)
{
    qunsetenv("ORVESSA_SPEECH_ENGINE");
    qputenv("SPEECHD_ADDRESS", service.address());
}

QStringList textsOf(const QList<StandInService::Message> &messages)
{
    QStringList texts;
    for (const StandInService::Message &message : messages)
        texts.append(message.text);
    return texts;
}

QStringList languagesOf(const QList<StandInService::Message> &messages)
{
    QStringList languages;
    for (const StandInService::Message &message : messages)
        languages.append(message.language);
    return languages;
}

// The commands heard that begin with these words, whatever their case.
QStringList heard(const StandInService &service, const QString &words)
{
    QStringList found;
    for (const QString &command : service.commands())
        if (command.startsWith(words, Qt::CaseInsensitive))
            found.append(command);
    return found;
}

void answerRight(FormColora *form)
{
    QTest::mouseClick(form->Command1[form->RegioneCorrente()], Qt::LeftButton);
}

} // namespace

class TestVoiceService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerForms(); }

    void init()
    {
        if (m_voiceMade)
            QSKIP("The voice starts once a run: this case runs in a program of its own.");
        m_voiceMade = true;
    }

    // The first question, in the names' language, as a message: the priority the screen
    // reader speaks with too, so that neither cuts the other off. Then the review's parts,
    // each in its language, one after the other. The service never lists its voices.
    void speaksByLanguageWithoutListingVoices()
    {
        StandInService service;
        QVERIFY(!service.address().isEmpty());
        speakTo(service);
        Session session;
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        QTRY_COMPARE(textsOf(service.messages()), QStringList{form->Label3->text()});
        QCOMPARE(service.messages().first().language, QStringLiteral("it"));
        QCOMPARE(service.messages().first().priority, QStringLiteral("MESSAGE"));
        QVERIFY2(service.commands().first().endsWith(QLatin1String(":orvessa:voice\"")),
                 qPrintable(service.commands().first()));
        for (const char *event : {"begin", "end", "cancel"})
            QVERIFY2(!heard(service, QStringLiteral("SET SELF NOTIFICATION %1 on").arg(QLatin1String(event))).isEmpty(),
                     event);

        Voice::instance().setShownLanguage(QStringLiteral("en"));
        form->frame->voice->sayParts({{QStringLiteral("To practise:"), Voice::Words::Phrase},
                                      {Modulo1::Regioni[4], Voice::Words::Name},
                                      {QStringLiteral("1 mistake"), Voice::Words::Phrase}});
        QTRY_COMPARE(service.messages().size(), 4);
        Voice::instance().setShownLanguage(QStringLiteral("it"));
        QCOMPARE(textsOf(service.messages().mid(1)),
                 (QStringList{QStringLiteral("To practise:"), Modulo1::Regioni[4], QStringLiteral("1 mistake")}));
        QCOMPARE(languagesOf(service.messages().mid(1)),
                 (QStringList{QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("en")}));
        QVERIFY(heard(service, QStringLiteral("CANCEL")).isEmpty());
        QCOMPARE(heard(service, QStringLiteral("LIST SYNTHESIS_VOICES")), QStringList());
    }

    // A question said and over is followed by the next with nothing stopped; one still being
    // said is cut off by the next, and so is it by "listen again". Only the program's own
    // speech is ever stopped, never another program's (a screen reader's).
    void aNewQuestionCutsOffOnlyWhatIsStillSaid()
    {
        StandInService service;
        QVERIFY(!service.address().isEmpty());
        speakTo(service);
        Session session;
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        QTRY_COMPARE(service.messages().size(), 1);
        service.holdEnds(true);
        answerRight(form);
        QTRY_COMPARE(service.messages().size(), 2);
        QCOMPARE(service.messages().last().text, form->Label3->text());
        QVERIFY(heard(service, QStringLiteral("CANCEL")).isEmpty());

        answerRight(form);
        QTRY_COMPARE(service.messages().size(), 3);
        QCOMPARE(service.messages().last().text, form->Label3->text());
        QCOMPARE(heard(service, QStringLiteral("CANCEL")), QStringList{QStringLiteral("CANCEL SELF")});
        QVERIFY(service.messages().at(1).finished);
        const QStringList commands = service.commands();
        QVERIFY(commands.indexOf(QStringLiteral("CANCEL SELF")) < commands.lastIndexOf(QStringLiteral("speak")));

        QTest::keyClick(form, Qt::Key_F5);
        QTRY_COMPARE(service.messages().size(), 4);
        QCOMPARE(service.messages().last().text, form->Label3->text());
        QCOMPARE(heard(service, QStringLiteral("CANCEL")), (QStringList{QStringLiteral("CANCEL SELF"), QStringLiteral("CANCEL SELF")}));
    }

    // A service that went away while the program plays, having ended between two questions or
    // died while a question came in: the question reaches the one that runs now, and the
    // voice stays on. Writing to the gone service does not end the program.
    void aServiceThatWentAwayIsFoundAgain_data()
    {
        QTest::addColumn<bool>("whileSaying");
        QTest::newRow("between") << false;
        QTest::newRow("whileSaying") << true;
    }
    void aServiceThatWentAwayIsFoundAgain()
    {
        QFETCH(bool, whileSaying);
        StandInService service;
        QVERIFY(!service.address().isEmpty());
        speakTo(service);
        Session session;
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        QTRY_COMPARE(service.messages().size(), 1);
        QCOMPARE(service.connections(), 1);

        if (whileSaying)
            service.dropOnNextMessage();
        else
            service.dropConnections();
        QTest::keyClick(form, Qt::Key_F5);
        QTRY_COMPARE(service.messages().size(), 2);
        QCOMPARE(service.messages().last().text, form->Label3->text());
        QCOMPARE(service.connections(), 2);
        QCOMPARE(Voice::instance().status(), Voice::Status::Ready);
        QVERIFY(form->frame->voice->ComandoAscolta->isEnabled());
    }

    // A service with no synthesizer (installed without one) only plays a recording about its
    // own setup: no voice, with its reason on the controls and one line on the log.
    void aServiceWithNothingToSpeakWithIsNoVoice()
    {
        StandInService service;
        QVERIFY(!service.address().isEmpty());
        service.setSynthesizers({});
        speakTo(service);
        Session session;
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        auto *form = openExercise<FormColora>(windowName::Colour, OpenUntil::Active);
        QVERIFY(form);
        QTRY_COMPARE(Voice::instance().status(), Voice::Status::Unavailable);
        QTest::keyClick(form, Qt::Key_F5);
        QTest::qWait(200);
        qInstallMessageHandler(previous);

        const QString why = QStringLiteral("Non c'è la voce: sul computer manca il servizio di sintesi vocale");
        QCOMPARE(form->frame->voice->ComandoAscolta->toolTip(), why);
        QVERIFY(!form->frame->voice->ComandoAscolta->isEnabled());
        QCOMPARE(form->frame->voice->MenuVoce->toolTip(), why);
        QVERIFY(!form->frame->voice->MenuVoce->isEnabled());
        const QStringList aboutTheVoice = warnings.filter(QStringLiteral("not said aloud"));
        QCOMPARE(aboutTheVoice.size(), 1);
        QVERIFY2(aboutTheVoice.first().contains(QLatin1String("no speech synthesizer")), qPrintable(aboutTheVoice.first()));
        QVERIFY(service.messages().isEmpty());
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
        TestVoiceService test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    // The voice went with the application, its connection closed, whatever the service did.
    if (testing::threadsNamed("voice") != 0) {
        std::fprintf(stderr, "FAIL!  : TestVoiceService: the voice's thread outlived the application\n");
        return 1;
    }
    return result;
}

#include "test_voice_service.moc"
