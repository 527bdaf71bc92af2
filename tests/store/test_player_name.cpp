// SPDX-License-Identifier: GPL-3.0-or-later
// The rule for a player's name, as the window checks it while the child types: trimmed, 1 to
// 24 characters of any script, unique without regard to case.
#include "store/PlayerName.h"
#include "store/Store.h"

#include <QtTest>

using store::Player;
namespace playerName = store::playerName;
using Refusal = playerName::Refusal;

// QTest carries a row's values as variants, so the type has to be known to Qt's meta-object system
// before a column or QFETCH uses it.
Q_DECLARE_METATYPE(Refusal)

namespace {

QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The players a row checks against: ids 1, 2, ... in the order given.
QList<Player> playersNamed(const QStringList &names)
{
    QList<Player> players;
    // The size is read before the append, so the first name gets id 1 and no player here has id 0.
    for (const QString &name : names)
        players.append({players.size() + 1, name, 0, 0});
    return players;
}

} // namespace

class TestPlayerName : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("others");
        // The id of the player being renamed, by position in the others; 0 matches none of them,
        // as for a new player. The rows write 0ll because QTest wants a value of exactly the
        // column's type.
        QTest::addColumn<qint64>("renaming");
        QTest::addColumn<Refusal>("refusal");
        // The name expected back, trimmed even when it is refused: "  САША" comes back as "САША".
        QTest::addColumn<QString>("kept");

        const QStringList none;
        QTest::newRow("empty") << "" << none << 0ll << Refusal::Empty << "";
        // A tab or a no-break space at the ends is trimmed like a space, while a tab inside a name
        // is refused further down.
        QTest::newRow("spaces only") << " \t \u00a0 " << none << 0ll << Refusal::Empty << "";
        QTest::newRow("trimmed") << "  Ana Maria \u2003" << none << 0ll << Refusal::None << "Ana Maria";
        QTest::newRow("24 letters") << repeated("a", 24) << none << 0ll << Refusal::None << repeated("a", 24);
        QTest::newRow("25 letters") << repeated("a", 25) << none << 0ll << Refusal::TooLong << repeated("a", 25);
        QTest::newRow("24 letters, each with an accent typed apart")
            << repeated("e\u0301", 24) << none << 0ll << Refusal::None << repeated("e\u0301", 24);
        QTest::newRow("25 of them") << repeated("e\u0301", 25) << none << 0ll << Refusal::TooLong << repeated("e\u0301", 25);
        // Four emoji held together by three joiners: 7 code points that count as one character.
        // Thirteen make 91 code points and pass; fourteen make 98 and are too long though far
        // below 24 characters, so code points have a limit of their own.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
        QTest::newRow("13 family emoji: 13 characters, 91 code points")
            << repeated(family, 13) << none << 0ll << Refusal::None << repeated(family, 13);
        QTest::newRow("14 of them: 98 code points") << repeated(family, 14) << none << 0ll << Refusal::TooLong
                                                    << repeated(family, 14);
        // One character to the eye but 97 code points, so the second limit refuses it.
        QTest::newRow("a pile of combining marks") << "Z" + repeated("\u0336", 96) << none << 0ll << Refusal::TooLong
                                                   << "Z" + repeated("\u0336", 96);
        QTest::newRow("a line break") << "Ana\nMaria" << none << 0ll << Refusal::Unwritable << "Ana\nMaria";
        QTest::newRow("a tab inside") << "Ana\tMaria" << none << 0ll << Refusal::Unwritable << "Ana\tMaria";
        // A high surrogate without its low half is no character and has no valid UTF-8 form.
        QTest::newRow("half a surrogate pair") << QString(QChar(0xD83D)) + "Ana" << none << 0ll << Refusal::Unwritable
                                               << QString(QChar(0xD83D)) + "Ana";
        QTest::newRow("quotes and SQL are only a name") << "'); DROP TABLE player;--" << none << 0ll << Refusal::None
                                                        << "'); DROP TABLE player;--";
        QTest::newRow("Ana and ANA") << "ANA" << QStringList{"Ana"} << 0ll << Refusal::Taken << "ANA";
        QTest::newRow("Σοφία and ΣΟΦΊΑ") << "ΣΟΦΊΑ" << QStringList{"Bea", "Σοφία"} << 0ll << Refusal::Taken << "ΣΟΦΊΑ";
        QTest::newRow("Саша and САША") << "  САША" << QStringList{"Саша"} << 0ll << Refusal::Taken << "САША";
        // Both spellings look the same but differ in code points; they are compared as equal, yet
        // the name is kept as typed.
        QTest::newRow("Zoë composed and typed apart") << "Zoe\u0308" << QStringList{"Zo\u00eb"} << 0ll << Refusal::Taken
                                                      << "Zoe\u0308";
        // Inner runs of spaces count as one space when names are compared, but stay in the name
        // that is kept.
        QTest::newRow("runs of spaces") << "ana   maria" << QStringList{"Ana Maria"} << 0ll << Refusal::Taken
                                        << "ana   maria";
        QTest::newRow("Anna is not Ana") << "Anna" << QStringList{"Ana"} << 0ll << Refusal::None << "Anna";
        // Hiragana and katakana are different letters, not two cases of one, so both names may
        // stand side by side.
        QTest::newRow("さくら beside サクラ") << "さくら" << QStringList{"サクラ"} << 0ll << Refusal::None << "さくら";
        // Id 1 is Ana herself, whose own name does not count against her; in the next row id 2 is
        // Bea, so Ana's does.
        QTest::newRow("renaming oneself in capitals") << "ANA" << QStringList{"Ana", "Bea"} << 1ll << Refusal::None
                                                      << "ANA";
        QTest::newRow("renaming to another's name") << "ana" << QStringList{"Ana", "Bea"} << 2ll << Refusal::Taken
                                                    << "ana";
    }
    void names()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, others);
        QFETCH(qint64, renaming);
        QFETCH(Refusal, refusal);
        QFETCH(QString, kept);

        const playerName::Check check = store::Store::checkName(typed, playersNamed(others), renaming);
        QCOMPARE(check.refusal, refusal);
        QCOMPARE(check.ok(), refusal == Refusal::None);
        QCOMPARE(check.name, kept);
        QCOMPARE(check.why().isEmpty(), refusal == Refusal::None);
        // The typed form would not pass here: for "ANA" against "Ana", takenBy has to be "Ana".
        if (refusal == Refusal::Taken) {
            // The message names the player who has it, as they are known.
            QVERIFY(others.contains(check.takenBy));
            QVERIFY2(check.why().contains(check.takenBy), qPrintable(check.why()));
        }
        // The message gives the limit in characters even when it was the code points that ran
        // over.
        if (refusal == Refusal::TooLong)
            QVERIFY2(check.why().contains(QString::number(playerName::MaxCharacters)), qPrintable(check.why()));
    }

    // Every refusal says something of its own.
    void eachRefusalHasItsReason()
    {
        // A set keeps equal texts once, so two refusals sharing a reason would leave fewer than 4.
        // The name is the same for all, so only the refusal can make them differ.
        QSet<QString> reasons;
        for (Refusal refusal : {Refusal::Empty, Refusal::TooLong, Refusal::Unwritable, Refusal::Taken})
            reasons.insert(playerName::Check{QString(), refusal, QStringLiteral("Ana")}.why());
        QCOMPARE(reasons.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestPlayerName)
#include "test_player_name.moc"
