// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program played by a seeded monkey. ORVESSA_SOAK_ACTIONS sets how many gestures
// (3000 by default), ORVESSA_SOAK_SEED the seed, so that a failure seen once replays.
#include "Monkey.h"

#include "forms/Forms.h"
#include "toolkit/Fonts.h"

#include <QtTest>

namespace {

constexpr int DefaultActions = 3000;
constexpr quint64 DefaultSeed = 20240611;

QtMessageHandler testLog = nullptr;

// The offscreen platform says at every window shown that it cannot raise it or pass on its
// size hints: thousands of times in a long play, enough to make Qt Test stop printing before
// the monkey's report.
void withoutOffscreenNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testLog(type, context, message);
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testLog = qInstallMessageHandler(withoutOffscreenNotices);
        toolkit::installFontSubstitutions();
        registerForms();
    }

    void cleanupTestCase() { qInstallMessageHandler(testLog); }

    void monkeyPlaysTheWholeProgram()
    {
        const int asked = qEnvironmentVariableIntValue("ORVESSA_SOAK_ACTIONS"); // 0 when unset
        const quint64 seed = qEnvironmentVariable("ORVESSA_SOAK_SEED").toULongLong();
        const int actions = asked > 0 ? asked : DefaultActions;
        Monkey monkey(seed ? seed : DefaultSeed);
        const QString failure = monkey.play(actions);
        qInfo().noquote() << monkey.summary();
        if (!failure.isEmpty())
            qWarning().noquote() << failure; // in full: a test message is cut short
        QVERIFY2(failure.isEmpty(), qPrintable(failure.section(QLatin1Char('\n'), 0, 0)));
        // It played as a player: the database holds exactly the answers it gave.
        const QString kept = monkey.checkKept();
        QVERIFY2(kept.isEmpty(), qPrintable(kept));

        // A play of full length got everywhere: every window, a finished series, help for a
        // question answered wrongly three times, a new start.
        if (actions < DefaultActions)
            return;
        const Monkey::Tally &tally = monkey.tally();
        for (const char *window : {"FormAvvio", "FormMenu", "FormOrvessa1", "FormOrvessa2", "FormOrvessa3",
                                   "FormOrvessa4", "FormOrvessa5", "FormPuzzle"})
            QVERIFY2(tally.opened.value(QLatin1String(window)) > 0, window);
        QVERIFY(!tally.series.isEmpty());
        QVERIFY(tally.helped > 0);
        QVERIFY(tally.runs > 1);
        QVERIFY(tally.byFinger > 0);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
