// SPDX-License-Identifier: GPL-3.0-or-later
#include "../common/ExerciseSupport.h"

#include "Modulo1.h"
#include "ModuloColoriSuoni.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormMenu.h"
#include "forms/FormOrvessa5.h"
#include "forms/Forms.h"
#include "WindowNames.h"
#include "toolkit/Beacon.h"
#include "toolkit/Colour.h"
#include "toolkit/DragDrop.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

using testing::Harness;
using testing::Session;
using testing::dragTo;
using testing::isCorrectClip;
using toolkit::programRandom;

namespace {

// Plays the matching exercise as a child would, dragging name boxes onto capital boxes with
// simulated mouse events, then checks labels, counters, faces, colours and recorded clips. Deal
// captures the set on the board and Scene the wider state, so a test takes one before a gesture
// and compares it afterwards. A set is dealt when the window becomes active, so nearly all tests
// open it through openExercise(), which waits for that. Random deals are checked against rules; a
// single test compares them with recorded boards.
constexpr int Pairs = 7;

// Rows start at 105 twips and are 735 apart, so row 6 starts at 4515. The sum is converted in one
// go, which leaves a single rounding to pixels.
int rowTop(int row) { return toolkit::twipsToPixels(105 + 735 * row); }

// OLE colours keep red in the low byte: 0x0000FFFF is yellow and 0x00FF0000 is blue.
quint32 background(const FormOrvessa5 *window) { return toolkit::toOleColour(window->backgroundColour()); }

// A set as the board shows it: the colour, the name in each name box (name box i belongs to
// capital box i) and the row each name box stands on.
struct Deal
{
    quint32 colour = 0;
    QStringList names;
    QList<int> rows;

    explicit Deal(const FormOrvessa5 *w)
        : colour(background(w))
    {
        for (int i = 0; i < Pairs; ++i) {
            names << w->Label3[i]->text();
            int row = 0;
            // Finds the row by its pixel position. A box that stands on no row leaves the loop
            // with 7, which the permutation check in verifyDealtSet() then rejects.
            while (row < Pairs && rowTop(row) != w->Label3[i]->y())
                ++row;
            rows << row;
        }
    }
    // Builds an expected set from literals, to compare with one read from the window.
    Deal(quint32 colour, QStringList names, QList<int> rows)
        : colour(colour)
        , names(std::move(names))
        , rows(std::move(rows))
    {
    }
    // Names compare in box order, so the same seven regions in other boxes make a different set.
    bool operator==(const Deal &) const = default;
};

// Compares part by part so that a failure shows the values that differ. A failed QCOMPARE returns
// from this helper only: the test is marked as failed, but its next lines still run.
void compareDeals(const Deal &actual, const Deal &expected)
{
    QCOMPARE(actual.colour, expected.colour);
    QCOMPARE(actual.names, expected.names);
    QCOMPARE(actual.rows, expected.rows);
}

// What every set the window deals must be: seven different regions, each name box beside
// nothing yet and paired with its own capital, the name boxes shuffled over the seven rows,
// the board in one of the random colours.
void verifyDealtSet(const FormOrvessa5 *w)
{
    const QList<int> rows = Deal(w).rows;
    QList<int> regionsDealt;
    for (int i = 0; i < Pairs; ++i) {
        const QString name = w->Label3[i]->text();
        // The index is checked before it is used on Capoluoghi, because an unknown name gives a
        // negative one.
        const int k = testing::regionNamed(name);
        QVERIFY2(k >= 0, qPrintable(name));
        // An exact comparison also proves that the box was rewritten, since a matched one still
        // reads capital, two spaces and name.
        QCOMPARE(w->Label4[i]->text(), Modulo1::Capoluoghi[k]);
        regionsDealt << k;
    }
    // Duplicates collapse in the set, so a size of seven means seven different regions.
    QCOMPARE(QSet<int>(regionsDealt.begin(), regionsDealt.end()).size(), Pairs);
    QVERIFY2(testing::isPermutationOf(rows, Pairs), "every row holds one name box");
    QVERIFY(testing::randomColours().contains(background(w)));
}

// A set dealt after `before`: all that a set must be, and not the same set again.
void verifyFreshDeal(const FormOrvessa5 *w, const Deal &before)
{
    verifyDealtSet(w);
    QVERIFY(Deal(w).names != before.names);
}

// Everything the child sees, to tell that a gesture changed nothing.
struct Scene
{
    QStringList names, capitals;
    QList<int> tops;
    quint32 colour;
    QString correct, wrong;
    // Taken from isHidden(), the widget's own state; isVisible() would also turn false when a
    // parent is hidden.
    bool happy, sad;
    // Kept beside the label texts because the two are stored apart: a count could change without
    // its label, or the label without the count.
    qint16 esatti, errati;

    explicit Scene(const FormOrvessa5 *w)
        : colour(background(w))
        , correct(w->frame->EtichettaEsatti->text())
        , wrong(w->frame->EtichettaErrati->text())
        , happy(!w->frame->ComandoIconaSi->isHidden())
        , sad(!w->frame->ComandoIconaNo->isHidden())
        , esatti(Modulo1::NumeroEsatti)
        , errati(Modulo1::NumeroErrati)
    {
        for (int i = 0; i < Pairs; ++i) {
            names << w->Label3[i]->text();
            capitals << w->Label4[i]->text();
            tops << w->Label3[i]->y();
        }
    }
    bool operator==(const Scene &) const = default;
};

// Opens the exercise as the menu does and lets it become the active window, which deals
// the first set.
FormOrvessa5 *openExercise()
{
    return testing::openExercise<FormOrvessa5>(windowName::Match, testing::OpenUntil::Active);
}

// The drop point lies 20 by 10 pixels inside the target and is mapped to the screen, which is the
// position dragTo() takes.
void drag(QWidget *name, QWidget *onto) { testing::dragTo(name, onto->mapToGlobal(QPoint(20, 10))); }

// Name box i and capital box i belong together wherever the name box stands, so one index names
// both ends of a correct drag.
void match(FormOrvessa5 *w, int pair) { drag(w->Label3[pair], w->Label4[pair]); }

} // namespace

// Tests that open the window create a Session first, since it takes the random seed and holds the
// clips and messages they check. The module counters are globals, so they outlive a window.
class TestMatch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test, so fonts and forms are set up before a window
    // is shown by name or a pixel size is measured.
    void initTestCase()
    {
        toolkit::installFontSubstitutions();
        registerForms();
    }

    // Shown but not yet active, the window still has its layout as designed; becoming the
    // active window deals the first set.
    void designedLayoutGivesWayWhenTheWindowBecomesActive()
    {
        Session harness;
        // Shown directly, without waiting for activation as openExercise() does, since the layout
        // as designed is what is under test.
        auto *w = qobject_cast<FormOrvessa5 *>(toolkit::windows().show(QStringLiteral("FormOrvessa5")));
        QVERIFY(w);
        const char *const months[] = {"GENNAIO", "FEBBRAIO", "MARZO", "APRILE", "MAGGIO", "GIUGNO", "LUGLIO"};
        for (int i = 0; i < Pairs; ++i) {
            QCOMPARE(w->Label3[i]->text(), QLatin1String(months[i]));
            // The designed rows are 525 twips apart and the dealt ones 735, so the second box
            // starts at 630 here and the second row at 840 after a deal.
            QCOMPARE(w->Label3[i]->geometry(), toolkit::twipsRect(105, 105 + 525 * i, 2505, 375));
            QCOMPARE(w->Label4[i]->text(), QStringLiteral("Label4"));
        }
        QCOMPARE(background(w), 0x000080FFu);
        QCOMPARE(w->client()->size(), QSize(687, 513));
        QCOMPARE(w->font().pixelSize(), 11);
        QVERIFY(w->font().bold());

        // Waiting runs the event loop, which lets the activation through and deals the set. The
        // checks of the design must therefore stay above this line.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(w->Label3[0]->text() != QLatin1String("GENNAIO"));
        QVERIFY(w->Label4[0]->text() != QLatin1String("Label4"));
        QVERIFY(background(w) != 0x000080FFu);
    }

    void openingDealsSevenPairsOfDifferentRegions()
    {
        Session harness;
        // Starting from values other than zero makes the zeros checked below prove that opening
        // resets the counters.
        Modulo1::NumeroEsatti = 5; // left over from another exercise
        Modulo1::NumeroErrati = 2;
        FormOrvessa5 *w = openExercise();
        QVERIFY(w);

        QSet<QString> names;
        QList<int> tops;
        for (int i = 0; i < Pairs; ++i) {
            const QLabel *name = w->Label3[i];
            const QLabel *capital = w->Label4[i];
            const int k = testing::regionNamed(name->text());
            QVERIFY2(k >= 0, qPrintable(name->text()));
            QCOMPARE(capital->text(), Modulo1::Capoluoghi[k]);
            names.insert(name->text());
            tops << name->y();
            // The box's own height on the board is fed back in, so this checks the column and size
            // whatever row it was dealt. The rows are checked after the loop.
            QCOMPARE(name->geometry(), toolkit::twipsRect(105, toolkit::pixelsToTwips(name->y()), 2505, 375));
            // Capitals are not shuffled: capital i stays on row i.
            QCOMPARE(capital->geometry(), toolkit::twipsRect(2940, 105 + 735 * i, 2505, 375));
            // At 96 dots per inch a point is 4/3 of a pixel, so 14.25 pt gives 19 pixels and 12 pt
            // gives 16.
            QCOMPARE(name->font().pixelSize(), 19); // 14.25 pt
            QCOMPARE(capital->font().pixelSize(), 16); // 12 pt
            QVERIFY(name->font().bold() && capital->font().bold());
            for (const QLabel *box : {name, capital}) {
                QCOMPARE(box->alignment(), Qt::AlignCenter);
                QCOMPARE(box->frameShape(), QFrame::Box);
                QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
            }
        }
        QCOMPARE(names.size(), Pairs);
        // Sorting removes the shuffle. The seven heights must then be those of rows 0 to 6, which
        // fails if two boxes share a row.
        std::sort(tops.begin(), tops.end());
        for (int row = 0; row < Pairs; ++row)
            QCOMPARE(tops[row], rowTop(row));
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(Modulo1::NumeroEsatti, qint16(0));
        QCOMPARE(Modulo1::NumeroErrati, qint16(0));
        verifyDealtSet(w);
        // Dealing a set is silent; clips belong to drops.
        QVERIFY(harness.sounds.played.isEmpty());
    }

    // The one exact replay of the window, recorded from the program with the seed 12345: the
    // first set, the colour the board takes again at the match after a wrong drop (drawn
    // before the clip), and the set dealt after the clip of the seventh match.
    void seededPlayReplaysTheRecordedBoards()
    {
        // Reads by box: "Lombardia" is in name box 0 and stands on row 3, while "Puglia" in box 6
        // stands on row 0.
        const Deal first(0x0000FFFFu,
                         {"Lombardia", "Sardegna", "Piemonte", "Emilia Romagna", "Abruzzo", "Marche", "Puglia"},
                         {3, 2, 1, 4, 5, 6, 0});
        const quint32 colourAfterWrong = 0x00FF0000u;
        const Deal second(0x00E0E0E0u,
                          {"Valle d'Aosta", "Veneto", "Lombardia", "Calabria", "Umbria", "Toscana", "Sicilia"},
                          {4, 5, 3, 6, 0, 1, 2});

        // The expected boards hold for this seed and this order of draws. One more or one fewer
        // random number before a board is dealt would change it.
        Session harness(12345);
        FormOrvessa5 *w = openExercise();
        QVERIFY(w);
        compareDeals(Deal(w), first);
        // The wrong drop is needed to blacken the board, because a match draws a new colour only
        // when the board is black.
        drag(w->Label3[0], w->Label4[1]);
        QCOMPARE(background(w), 0u);
        match(w, 0);
        QCOMPARE(background(w), colourAfterWrong);
        // Pair 0 is already matched, so pairs 1 to 6 complete the seven and the last of them deals
        // the second set.
        for (int pair = 1; pair < Pairs; ++pair)
            match(w, pair);
        compareDeals(Deal(w), second);
    }

    // A deal depends on the seed alone: the same seed deals the same set, another seed
    // another set.
    void sameSeedDealsTheSameSet_data()
    {
        QTest::addColumn<quint64>("seed");
        for (const quint64 seed : {1ULL, 2ULL, 987654321ULL, 20240601ULL})
            QTest::addRow("seed %llu", seed) << seed;
    }
    void sameSeedDealsTheSameSet()
    {
        QFETCH(quint64, seed);
        // The session lives inside the lambda, so it ends before the next deal starts with a seed
        // of its own. The returned Deal holds copies and outlasts the window.
        auto dealWith = [](quint64 seed) {
            Session harness(seed);
            FormOrvessa5 *w = openExercise();
            // QVERIFY cannot be used here, as it returns without a value. The empty Deal makes the
            // size check below fail instead.
            if (!w)
                return Deal(0, {}, {});
            verifyDealtSet(w);
            return Deal(w);
        };
        const Deal first = dealWith(seed);
        // Must come before the comparison, since two failed openings would give equal empty sets.
        QCOMPARE(first.names.size(), Pairs);
        compareDeals(dealWith(seed), first);
        // 12345 is not among the seeds of the data rows, so this is a different seed in each of
        // them.
        QVERIFY(dealWith(12345) != first);
    }

    void matchWritesCapitalTwoSpacesAndName_data()
    {
        QTest::addColumn<int>("pair");
        QTest::newRow("first pair") << 0;
        QTest::newRow("last pair") << 6;
    }
    void matchWritesCapitalTwoSpacesAndName()
    {
        QFETCH(int, pair);
        Session harness;
        FormOrvessa5 *w = openExercise();
        QVERIFY(w);
        // Texts, position and colour are read before the drag, because the match rewrites both
        // boxes.
        const QString capital = w->Label4[pair]->text();
        const QString name = w->Label3[pair]->text();
        const int top = w->Label3[pair]->y();
        const quint32 colour = background(w);

        match(w, pair);

        // For Milano and Lombardia the box would read "Milano  Lombardia". Other tests look for
        // the double space to tell a matched capital from an open one.
        QCOMPARE(w->Label4[pair]->text(), capital + QStringLiteral("  ") + name);
        QCOMPARE(w->Label3[pair]->text(), QString());
        QCOMPARE(w->Label3[pair]->y(), top);
        QVERIFY(!w->frame->ComandoIconaSi->isHidden());
        QVERIFY(w->frame->ComandoIconaNo->isHidden());
        QCOMPARE(Modulo1::NumeroEsatti, qint16(1));
        // A counted number is written with a leading space, while the untouched counter below
        // still shows the plain "0" from the opening.
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral(" 1"));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral("0"));
        // The board was not black, so the match leaves its colour alone.
        QCOMPARE(background(w), colour);
        QCOMPARE(harness.sounds.played.size(), 1);
        QVERIFY(isCorrectClip(harness.sounds.played[0]));
        QVERIFY(!w->dragDrop->isDragging());
    }

    void wrongDropsBlackenTheBackgroundUntilTheNextMatch()
    {
        Session harness;
        FormOrvessa5 *w = openExercise();
        QVERIFY(w);
        const Scene before(w);

        drag(w->Label3[0], w->Label4[1]);
        QVERIFY(!w->frame->ComandoIconaNo->isHidden());
        QVERIFY(w->frame->ComandoIconaSi->isHidden());
        QCOMPARE(Modulo1::NumeroErrati, qint16(1));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral(" 1"));
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        QCOMPARE(background(w), 0u);
        QCOMPARE(harness.sounds.played.size(), 1);
        QVERIFY(harness.sounds.played[0].endsWith(QStringLiteral("/suoni/no.wav")));
        // Compared field by field, because a whole Scene would differ in the colour, the wrong
        // count and the sad face.
        const Scene after(w);
        QCOMPARE(after.names, before.names);
        QCOMPARE(after.capitals, before.capitals);
        QCOMPARE(after.tops, before.tops);

        // A second mistake, with another name, adds to the count and leaves the board black.
        drag(w->Label3[6], w->Label4[3]);
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral(" 2"));
        QCOMPARE(background(w), 0u);

        // The name wrongly dropped may be dragged again; the match gives the board a colour.
        match(w, 0);
        // Kept for the end of the test, where a second match must leave this colour in place.
        const quint32 next = background(w);
        QVERIFY(next != 0u);
        QVERIFY(testing::randomColours().contains(next));
        QVERIFY(!w->frame->ComandoIconaSi->isHidden());
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral(" 1"));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral(" 2"));

        // A further match keeps the colour that is not black.
        match(w, 1);
        QCOMPARE(background(w), next);
    }

    // Three wrong drops of one name ring its capital's box; picking up another name takes
    // the ring away, picking up that name again brings it back, and matching it ends it.
    // The board, the counts and the clips are as without it.
    void helpRingsTheCapitalOfANameDroppedWrongThreeTimes()
    {
        Session harness;
        FormOrvessa5 *w = openExercise();
        QVERIFY(w);
        const Scene before(w);
        // Capitals 1 to 3 are all wrong for name 0. The target stays null after the first two
        // drops and is set by the third.
        for (int n = 1; n <= 3; ++n) {
            drag(w->Label3[0], w->Label4[n]);
            QCOMPARE(w->help->target(), n == 3 ? w->Label4[0] : nullptr);
        }
        QVERIFY(w->help->ring()->isVisible() && w->help->isBlinking());
        // The ring reaches 8 pixels beyond the box on each side, which makes it 16 wider and 16
        // taller.
        QCOMPARE(w->help->ring()->geometry(), w->Label4[0]->geometry().adjusted(-8, -8, 8, 8));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral(" 3"));
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        QCOMPARE(harness.sounds.played.size(), 3);
        QVERIFY(harness.sounds.played.last().endsWith(QStringLiteral("/suoni/no.wav")));
        const Scene after(w);
        QCOMPARE(after.names, before.names);
        QCOMPARE(after.capitals, before.capitals);
        QCOMPARE(after.tops, before.tops);

        // This drop is wrong as well, which is why the wrong count ends at 4 below.
        drag(w->Label3[5], w->Label4[6]);
        QCOMPARE(w->help->target(), nullptr);
        QVERIFY(!w->help->ring()->isVisible());

        QWidget *name = w->Label3[0];
        // QTest takes positions in the widget that receives the events. The name box receives the
        // whole drag, so the capital's point is mapped into its coordinates.
        const QPoint capital = name->mapFromGlobal(w->Label4[0]->mapToGlobal(QPoint(20, 10)));
        // Press, move and release are sent one by one, so that the ring can be checked while the
        // name is held.
        QTest::mousePress(name, Qt::LeftButton, {}, name->rect().center());
        QCOMPARE(w->help->target(), w->Label4[0]);
        QVERIFY(w->help->ring()->isVisible());
        QTest::mouseMove(name, capital);
        QTest::mouseRelease(name, Qt::LeftButton, {}, capital);
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral(" 1"));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral(" 4"));
        QCOMPARE(w->help->target(), nullptr);
        QVERIFY(!w->help->ring()->isVisible());
    }

    void releaseOverAnythingButACapitalChangesNothing_data()
    {
        // The value is either a word with a branch of its own in the test or the object name of a
        // child widget. A new row needs one or the other, since the lookup result is used
        // unchecked.
        QTest::addColumn<QString>("over");
        QTest::newRow("another name box") << "Label3";
        QTest::newRow("the name box itself") << "self";
        QTest::newRow("the happy face") << "ComandoIconaSi";
        QTest::newRow("a counter") << "EtichettaEsatti";
        QTest::newRow("a counter caption") << "Label2";
        QTest::newRow("the background") << "background";
        // The first capital ends at 105 + 375 = 480 twips and the second starts at 840, so a
        // release at 660 falls midway between them.
        QTest::newRow("between two capitals") << "gap";
        QTest::newRow("outside the window") << "outside";
    }
    void releaseOverAnythingButACapitalChangesNothing()
    {
        QFETCH(QString, over);
        Session harness;
        FormOrvessa5 *w = openExercise();
        QVERIFY(w);
        QWidget *client = w->client();
        QPoint global;
        if (over == QLatin1String("Label3"))
            global = w->Label3[1]->mapToGlobal(QPoint(30, 10));
        else if (over == QLatin1String("self"))
            global = w->Label3[0]->mapToGlobal(QPoint(30, 10));
        else if (over == QLatin1String("background"))
            global = client->mapToGlobal(toolkit::twipsPoint(6000, 6000));
        else if (over == QLatin1String("gap"))
            global = client->mapToGlobal(toolkit::twipsPoint(3500, 105 + 375 + 180));
        else if (over == QLatin1String("outside"))
            global = client->mapToGlobal(QPoint(-40, client->height() + 40));
        else
            global = client->findChild<QWidget *>(over)->mapToGlobal(QPoint(10, 10));
        const Scene before(w);

        dragTo(w->Label3[0], global);

        // A whole Scene fits here, as even the counters and faces must stay as they were.
        QVERIFY(Scene(w) == before);
        QVERIFY(harness.sounds.played.isEmpty());
        QVERIFY(!w->dragDrop->isDragging());
    }

    void seventhMatchDealsAFreshSetAndCountingGoesOn()
    {
        Session harness;
        FormOrvessa5 *w = openExercise();
        QVERIFY(w);
        const Deal dealt(w);
        // Six pairs in mixed order leave pair 4 open, so the set's end cannot depend on the order
        // of the boxes.
        for (const int pair : {3, 0, 6, 1, 5, 2})
            match(w, pair);
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral(" 6"));
        QVERIFY(!w->Label4[4]->text().contains(QStringLiteral("  ")));
        QCOMPARE(w->Label3[3]->text(), QString()); // the set goes on until its last pair

        // The last match plays its clip, then the next set is dealt at once.
        match(w, 4);
        // Checking directly after the drag, without waiting, shows that the new set is dealt
        // within the last drop.
        verifyFreshDeal(w, dealt);
        for (int i = 0; i < Pairs; ++i) {
            QVERIFY(!w->Label3[i]->text().isEmpty());
            QVERIFY(!w->Label4[i]->text().contains(QStringLiteral("  ")));
        }
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral(" 7"));
        // One clip for each match and none for the deal.
        QCOMPARE(harness.sounds.played.size(), 7);

        // Every name of the new set can be dragged, the count goes on.
        match(w, 2);
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral(" 8"));
        QCOMPARE(Modulo1::NumeroEsatti, qint16(8));
        QCOMPARE(w->Label3[2]->text(), QString());
    }

    void anEmptiedNameBoxCannotCloseASetEarly()
    {
        Session harness;
        FormOrvessa5 *w = openExercise();
        QVERIFY(w);
        const Deal dealt(w);
        match(w, 2);
        // Taken after the match, so the emptied box and the count of 1 are part of what must not
        // change.
        const Scene matched(w);

        // The empty box starts no drag: dropped again on its capital, or on another, it
        // counts nothing.
        QTest::mousePress(w->Label3[2], Qt::LeftButton, {}, QPoint(20, 10));
        // Checked between press and release, as a drag that had started would be over after the
        // release.
        QVERIFY(!w->dragDrop->isDragging());
        QTest::mouseRelease(w->Label3[2], Qt::LeftButton, {}, QPoint(20, 10));
        // Six repeats and the real match make seven drops, enough to end the set if drops on a
        // matched pair counted.
        for (int again = 0; again < 6; ++again)
            match(w, 2);
        drag(w->Label3[2], w->Label4[5]);
        QVERIFY(Scene(w) == matched);
        QCOMPARE(harness.sounds.played.size(), 1);

        // Only the six pairs still open finish the set.
        for (const int pair : {0, 1, 3, 4, 5}) {
            match(w, pair);
            // Had the set ended early, this capital would belong to a new deal and show no double
            // space.
            QVERIFY(w->Label4[pair]->text().contains(QStringLiteral("  ")));
        }
        match(w, 6);
        verifyFreshDeal(w, dealt);
        // 1 + 5 + 1 = 7, so the repeated drops added nothing.
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral(" 7"));
    }

    void resetKeepsTheBoardAndTheSet()
    {
        Session harness;
        FormOrvessa5 *w = openExercise();
        QVERIFY(w);
        const Deal dealt(w);
        match(w, 0);
        match(w, 1);
        // The wrong drop gives the reset a wrong count to clear and a black board to leave alone.
        drag(w->Label3[2], w->Label4[3]);
        const Scene before(w);

        w->frame->MenuAzzera->trigger();
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(Modulo1::NumeroEsatti, qint16(0));
        QCOMPARE(Modulo1::NumeroErrati, qint16(0));
        const Scene after(w);
        QCOMPARE(after.names, before.names);
        QCOMPARE(after.capitals, before.capitals);
        QCOMPARE(after.tops, before.tops);
        // The board is still black: the reset clears the counts but draws no colour.
        QCOMPARE(after.colour, 0u);

        // The two pairs matched before the reset still count towards the set.
        for (const int pair : {2, 3, 4, 5})
            match(w, pair);
        // Two matches before the reset and five after it make seven, so this one deals the next
        // set.
        match(w, 6);
        verifyFreshDeal(w, dealt);
        // The counter shows only the five matches since the reset, so the set's progress is kept
        // apart from the counter.
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral(" 5"));
    }

    void startStepRunsOnceAnOpening()
    {
        Session harness;
        harness.answers = {toolkit::MessageAnswer::Yes};
        FormOrvessa5 *w = openExercise();
        QVERIFY(w);
        match(w, 0);
        const Scene played(w);
        // A copy of the generator's state, to find out later whether a random number was drawn in
        // between.
        const toolkit::RandomGenerator generator = programRandom();

        // Another window takes the activation and gives it back; an About box comes and goes.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->frame->MenuInformazioni->trigger();
        QCOMPARE(harness.messages.size(), 1);
        QVERIFY(Scene(w) == played);
        // If the copy and the program's generator give the same next number, nothing was drawn
        // since the copy was made. A second deal would have moved the program's generator on.
        toolkit::RandomGenerator untouched = generator;
        QCOMPARE(programRandom().next(), untouched.next());

        // Leaving and opening again deals afresh with the counters back at "0".
        w->frame->mnuEsci->trigger();
        // Closed windows are deleted later, so the deletions are carried out now and the lookup
        // below finds the newly opened window, not the old one.
        Harness::flushDeletes();
        auto *menu = qobject_cast<FormMenu *>(toolkit::windows().find(QStringLiteral("FormMenu")));
        QVERIFY(menu);
        menu->Command6->click();
        auto *again = qobject_cast<FormOrvessa5 *>(toolkit::windows().find(QStringLiteral("FormOrvessa5")));
        QVERIFY(again);
        // The new window is dealt on activation too, so its labels mean nothing before this wait.
        QVERIFY(QTest::qWaitForWindowActive(again));
        QCOMPARE(again->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        QVERIFY(!again->Label3[0]->text().isEmpty());
        QVERIFY(!again->Label4[0]->text().contains(QStringLiteral("  ")));
    }

    void menuButtonOpensTheExerciseAlone()
    {
        Session harness;
        auto *menu = qobject_cast<FormMenu *>(toolkit::windows().show(QStringLiteral("FormMenu")));
        QVERIFY(menu);
        menu->Command6->click();
        // The menu has to be gone before the open windows are listed, and its deletion may still
        // be pending after the click.
        Harness::flushDeletes();
        QCOMPARE(toolkit::windows().openWindows(), QStringList{QStringLiteral("FormOrvessa5")});
        auto *w = qobject_cast<FormOrvessa5 *>(toolkit::windows().find(QStringLiteral("FormOrvessa5")));
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        QVERIFY(testing::regionNamed(w->Label3[0]->text()) >= 0);
        QVERIFY(w->windowTitle().isEmpty());
    }
};

// Creates the application object the widgets need and runs the private slots as tests, pairing
// each with the "_data" slot of the same name.
QTEST_MAIN(TestMatch)
#include "test_match.moc"
