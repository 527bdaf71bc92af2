// SPDX-License-Identifier: GPL-3.0-or-later
// Rounds that fit the lesson: one part of the map at a time, chosen in the menu, and the
// regions a round's "Bravo!" listed, again at once ("Ripassa"), in every exercise.
#include "../common/ExerciseSupport.h"

#include "WindowNames.h"
#include "exercise/ExerciseModel.h"
#include "exercise/Round.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormColora.h"
#include "forms/FormMenu.h"
#include "forms/FormOrvessa1.h"
#include "forms/FormOrvessa3.h"
#include "forms/FormOrvessa5.h"
#include "forms/Forms.h"
#include "toolkit/Properties.h"
#include "toolkit/Translations.h"
#include "toolkit/Twips.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <optional>

using regions::MapPart;
using testing::Harness;
using toolkit::MessageAnswer;
using toolkit::windows;

Q_DECLARE_METATYPE(std::optional<regions::MapPart>)

namespace {

// The lesson's part for one test; the whole map again after it, as at every start.
struct Lesson
{
    explicit Lesson(std::optional<MapPart> part) { lesson::choosePart(part); }
    ~Lesson() { lesson::choosePart(std::nullopt); }
};

QList<int> sorted(QList<int> regions)
{
    std::sort(regions.begin(), regions.end());
    return regions;
}

QList<int> regionsOf(MapPart part) { return Round::ofPart(part).regions; }

// One of the three map windows, driven as a child does: the region asked now, and an answer.
struct MapExercise
{
    QString name;
    QWidget *window = nullptr;
    ExerciseFrame *frame = nullptr;

    bool open()
    {
        window = toolkit::windows().show(name);
        if (!window || !QTest::qWaitForWindowExposed(window))
            return false;
        if (auto *colour = qobject_cast<FormColora *>(window))
            frame = colour->frame;
        else if (auto *rebuild = qobject_cast<FormOrvessa3 *>(window))
            frame = rebuild->frame;
        return frame != nullptr;
    }

    int asked() const { return frame->model->currentRegion(); }

    // Answers the question on show with the control of `region`.
    void answerWith(int region) const
    {
        if (auto *colour = qobject_cast<FormColora *>(window)) {
            QTest::mouseClick(colour->Command1[region], Qt::LeftButton);
            return;
        }
        auto *rebuild = qobject_cast<FormOrvessa3 *>(window);
        QLabel *zone = rebuild->Image1[region];
        // A place of another region may overlap; its own point of the picture is found
        // by asking which control stands there.
        testing::dragTo(rebuild->Image2, zone->mapToGlobal(pointOnlyIn(rebuild, region)));
    }

    // A point of region's drop place that no other place covers.
    static QPoint pointOnlyIn(FormOrvessa3 *rebuild, int region)
    {
        QLabel *zone = rebuild->Image1[region];
        for (int y = 1; y < zone->height() - 1; y += 2)
            for (int x = 1; x < zone->width() - 1; x += 2)
                if (rebuild->client()->childAt(zone->mapTo(rebuild->client(), QPoint(x, y))) == zone)
                    return {x, y};
        return zone->rect().center();
    }

    // Plays the round on show to its end: each region once right, after one wrong answer
    // for the regions in `missOnce`. Returns the regions in the order they were asked.
    QList<int> playRound(const QList<int> &missOnce = {}) const
    {
        QPointer<QWidget> alive(window);
        QList<int> order;
        const int length = frame->model->roundLength();
        for (int n = 0; n < length && alive; ++n) {
            const int region = asked();
            order.append(region);
            if (missOnce.contains(region))
                answerWith(region == 0 ? 1 : 0);
            answerWith(region);
        }
        return order;
    }
};

QString bravoBox(const QList<toolkit::MessageRequest> &messages)
{
    for (const toolkit::MessageRequest &request : messages)
        if (request.text.startsWith(QLatin1String("Bravo!")))
            return request.text;
    return {};
}

} // namespace

class TestRounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerForms(); }
    void cleanup() { toolkit::installTranslations(QLocale(QStringLiteral("it_IT"))); }

    // The choice under the exercises: the whole map at every start, the four reached by Tab
    // and the arrows and each by its marked letter, named for a listener with its number of
    // regions; the exercises' buttons stay where they were designed.
    void theMenuChoosesThePartByKeys()
    {
        Harness session;
        QVERIFY(!lesson::part());
        auto *menu = testing::openExercise<FormMenu>(windowName::Menu, testing::OpenUntil::Active);
        QVERIFY(menu);
        QCOMPARE(menu->Parti.size(), 4);
        QVERIFY(menu->Parti[0]->isChecked());
        const QStringList names{"Tutta l'Orvessa, 20 regioni", "Nord, 8 regioni", "Centro, 6 regioni",
                                "Sud e isole, 6 regioni"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QAccessible::queryAccessibleInterface(menu->Parti[i])->text(QAccessible::Name), names[i]);
        // The strip lies between the last exercise and "Esci", inside the window.
        const QRect strip = toolkit::designedGeometry(menu->ParteMappa);
        QVERIFY(strip.top() >= toolkit::designedGeometry(menu->Command6).bottom());
        QVERIFY(strip.bottom() < toolkit::designedGeometry(menu->Command1).top());
        QVERIFY(QRect(QPoint(0, 0), menu->designedClientSize()).contains(strip));
        QCOMPARE(toolkit::designedGeometry(menu->Command6), toolkit::twipsRect(2280, 3960, 5115, 855));
        // Every name fits its place, in the sources' language and in English.
        for (const QRadioButton *part : std::as_const(menu->Parti))
            QVERIFY2(part->sizeHint().width() <= part->width(), qPrintable(part->text()));

        // Tab from the last exercise reaches the choice made; the arrows choose another.
        menu->Command6->setFocus();
        QTest::keyClick(menu->Command6, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), menu->Parti[0]);
        QTest::keyClick(menu->Parti[0], Qt::Key_Right);
        QVERIFY(menu->Parti[1]->isChecked());
        QCOMPARE(lesson::part(), std::optional(MapPart::North));
        // Alt and the marked letter choose from anywhere in the window (the button shows
        // itself pressed a moment first).
        QTest::keyClick(menu, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(lesson::part(), std::optional(MapPart::South));
        QTest::keyClick(menu, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(lesson::part(), std::optional(MapPart::Centre));

        // The choice holds for the visit: the menu built again shows it.
        windows().close(menu);
        testing::Harness::flushDeletes();
        menu = testing::openExercise<FormMenu>(windowName::Menu, testing::OpenUntil::Active);
        QVERIFY(menu);
        QVERIFY(menu->Parti[2]->isChecked());
        QTest::keyClick(menu, Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(lesson::part(), std::nullopt);
    }

    void theChoiceReadsInEnglish()
    {
        Harness session;
        QCOMPARE(toolkit::installTranslations(QLocale(QStringLiteral("en_GB"))), QStringLiteral("en"));
        auto *menu = qobject_cast<FormMenu *>(windows().show(windowName::Menu));
        QStringList shown;
        for (const QRadioButton *part : std::as_const(menu->Parti)) {
            shown << part->text();
            QVERIFY2(part->sizeHint().width() <= part->width(), qPrintable(part->text()));
        }
        QCOMPARE(shown, (QStringList{"&All of Orvessa", "&North", "&Centre", "&South and islands"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(menu->Parti[1])->text(QAccessible::Name),
                 QStringLiteral("North, 8 regions"));
        QCOMPARE(Round::review({1, 2, 3}).spokenName(), QStringLiteral("Let's review: 3 regions"));
    }

    // A round of one part asks exactly the part's regions, each once, in a seeded order,
    // ends in "Bravo!" after them and earns the puzzle; the window's title says the part.
    void aPartRoundAsksItsRegionsOnlyToBravo_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("part");
        const QList<std::pair<const char *, QString>> windows{
            {"colour", windowName::Colour}, {"capitals", windowName::Capitals}, {"rebuild", windowName::Rebuild}};
        const QList<std::pair<const char *, MapPart>> parts{
            {"north", MapPart::North}, {"centre", MapPart::Centre}, {"south", MapPart::South}};
        for (const auto &[windowRow, window] : windows)
            for (const auto &[partRow, part] : parts)
                QTest::addRow("%s, %s", windowRow, partRow) << window << int(part);
    }
    void aPartRoundAsksItsRegionsOnlyToBravo()
    {
        QFETCH(QString, window);
        QFETCH(int, part);
        Harness session(20261214);
        Lesson lesson{MapPart(part)};
        MapExercise exercise{window};
        QVERIFY(exercise.open());
        QCOMPARE(exercise.window->windowTitle(),
                 exercise.window->accessibleName()); // the title is the name a listener hears
        QVERIFY2(exercise.window->windowTitle().endsWith(QStringLiteral(" — ") + lesson::partName(MapPart(part))),
                 qPrintable(exercise.window->windowTitle()));
        const QList<int> order = exercise.playRound();
        QCOMPARE(sorted(order), regionsOf(MapPart(part)));
        QCOMPARE(bravoBox(session.messages), QStringLiteral("Bravo!\n\nTutte giuste al primo tentativo!"));
        QCOMPARE(session.messages.last().buttons, toolkit::MessageButtons::Ok);
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormPuzzle")});
        QCOMPARE(Modulo1::NumeroEsatti, qint16(order.size()));
    }

    // A round with wrong answers offers "Ripassa" beside OK (OK stays the default): it asks
    // exactly the regions the box listed, in a new order, in the same window, and its own
    // "Bravo!" follows; the puzzle the first round earned comes after the last OK. A review
    // of a review without misses ends there.
    void ripassaAsksExactlyTheRegionsListed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<std::optional<MapPart>>("part");
        QTest::newRow("colour, whole map") << QString(windowName::Colour) << std::optional<MapPart>();
        QTest::newRow("capitals, north") << QString(windowName::Capitals) << std::optional(MapPart::North);
        QTest::newRow("rebuild, south") << QString(windowName::Rebuild) << std::optional(MapPart::South);
        QTest::newRow("rebuild, whole map") << QString(windowName::Rebuild) << std::optional<MapPart>();
    }
    void ripassaAsksExactlyTheRegionsListed()
    {
        QFETCH(QString, window);
        QFETCH(std::optional<MapPart>, part);
        Harness session(77);
        Lesson lesson{part};
        MapExercise exercise{window};
        QVERIFY(exercise.open());
        const Round first = lesson::round();
        // The second, fourth and fifth regions asked are missed once each.
        QList<int> missed;
        QList<int> order;
        for (int n = 0; n < first.regions.size(); ++n) {
            const int region = exercise.asked();
            order.append(region);
            if (n == 1 || n == 3 || n == 4) {
                missed.append(region);
                exercise.answerWith(region == first.regions[0] ? first.regions[1] : first.regions[0]);
            }
            if (n == first.regions.size() - 1)
                session.others.push_back(MessageAnswer::Other); // "Ripassa" at the end
            exercise.answerWith(region);
        }
        QCOMPARE(session.messages.size(), 1);
        const toolkit::MessageRequest bravo = session.messages.first();
        QCOMPARE(bravo.buttons, toolkit::MessageButtons::OkOrOther);
        QCOMPARE(bravo.other, QStringLiteral("&Ripassa"));
        QVERIFY(bravo.text.startsWith(QLatin1String("Bravo!\n\nDa ripassare:\n")));

        // The review: the same window, its title saying so, exactly the missed regions.
        QCOMPARE(windows().openWindows(), QStringList{window});
        QCOMPARE(exercise.frame->model->round().kind, Round::Kind::Review);
        QVERIFY(exercise.window->windowTitle().endsWith(QStringLiteral(" — Ripasso")));
        const qint16 counted = Modulo1::NumeroEsatti;
        const QList<int> again = exercise.playRound({missed.first()});
        QCOMPARE(sorted(again), sorted(missed));
        QCOMPARE(Modulo1::NumeroEsatti, qint16(counted + missed.size())); // the counts go on

        // Its own "Bravo!" lists its own miss and offers "Ripassa" again; OK brings the puzzle
        // the first round earned.
        QCOMPARE(session.messages.size(), 2);
        QCOMPARE(session.messages[1].buttons, toolkit::MessageButtons::OkOrOther);
        QVERIFY(session.messages[1].text.endsWith(QStringLiteral(": 1 errore")));
        QCOMPARE(session.messages[1].text.count(QLatin1Char('\n')), 3);
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormPuzzle")});
    }

    // "Ripassa" pressed again, then the review's review answered right: the puzzle earned
    // by the first round follows the last OK; a review alone, as "La mia mappa" starts one,
    // earns none and leads back to the menu.
    void theRewardFollowsOnlyARoundOfAPartOrTheMap()
    {
        Harness session(5);
        MapExercise exercise{windowName::Colour};
        QVERIFY(exercise.open());
        exercise.frame->startReview({4, 9});
        QCOMPARE(sorted(exercise.playRound()), (QList<int>{4, 9}));
        QCOMPARE(bravoBox(session.messages), QStringLiteral("Bravo!\n\nTutte giuste al primo tentativo!"));
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormMenu")});
    }

    // A review asked for the next exercise (a player's regions due) is that exercise's round,
    // once; the next opening plays the lesson's round again.
    void aReviewAskedForIsTheNextExercisesRound()
    {
        Harness session(8);
        lesson::reviewNext({3, 12});
        MapExercise exercise{windowName::Capitals};
        QVERIFY(exercise.open());
        QCOMPARE(exercise.frame->model->round().kind, Round::Kind::Review);
        QCOMPARE(sorted(exercise.playRound()), (QList<int>{3, 12}));
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormMenu")});
        MapExercise again{windowName::Capitals};
        QVERIFY(again.open());
        QCOMPARE(again.frame->model->round().kind, Round::Kind::WholeMap);
    }

    // A part in the rebuild: only its pieces are offered; every other region stands in its
    // place from the start, in grey, and stays there.
    void rebuildingAPartShowsTheOthersInGrey()
    {
        Harness session(3);
        Lesson lesson{MapPart::Centre};
        auto *rebuild = testing::openExercise<FormOrvessa3>(windowName::Rebuild, testing::OpenUntil::Exposed);
        QVERIFY(rebuild);
        for (int k = 0; k < regions::Count; ++k) {
            const bool inPart = regions::PartOf[k] == MapPart::Centre;
            QCOMPARE(rebuild->Image1[k]->pixmap().isNull(), inPart);
            if (inPart)
                continue;
            const QImage piece = rebuild->Image1[k]->pixmap().toImage();
            bool grey = true, shows = false;
            for (int y = 0; y < piece.height(); ++y)
                for (int x = 0; x < piece.width(); ++x) {
                    const QRgb p = piece.pixel(x, y);
                    if (qAlpha(p) == 0)
                        continue;
                    shows = true;
                    grey = grey && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
                }
            QVERIFY2(shows && grey, Modulo1::Regioni[k].toUtf8());
        }
        const QList<int> order = MapExercise{windowName::Rebuild, rebuild, rebuild->frame}.playRound();
        QCOMPARE(sorted(order), regionsOf(MapPart::Centre));
    }

    // The match deals its sets from the part alone; a part smaller than a set is one set
    // of all its regions, the boxes below it empty and out of play.
    void matchDealsFromThePart_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("north, eight") << int(MapPart::North);
        QTest::newRow("south, six") << int(MapPart::South);
    }
    void matchDealsFromThePart()
    {
        QFETCH(int, part);
        Harness session(9);
        Lesson lesson{MapPart(part)};
        auto *match = testing::openExercise<FormOrvessa5>(windowName::Match, testing::OpenUntil::Active);
        QVERIFY(match);
        const QList<int> pool = regionsOf(MapPart(part));
        const int pairs = std::min(7, int(pool.size()));
        for (int set = 0; set < 3; ++set) {
            const QList<int> dealt = match->frame->model->round().regions;
            QCOMPARE(dealt.size(), pairs);
            for (int i = 0; i < 7; ++i) {
                QCOMPARE(match->Label3[i]->isVisible(), i < pairs);
                QCOMPARE(match->Label4[i]->isVisible(), i < pairs);
                if (i < pairs) {
                    QVERIFY(pool.contains(testing::regionNamed(match->Label3[i]->text())));
                    QCOMPARE(match->Label4[i]->text(), Modulo1::Capoluoghi[dealt[i]]);
                }
            }
            for (int i = 0; i < pairs; ++i)
                testing::dragTo(match->Label3[i], match->Label4[i]->mapToGlobal(QPoint(20, 10)));
        }
        QCOMPARE(Modulo1::NumeroEsatti, qint16(3 * pairs));
        QCOMPARE(Modulo1::NumeroErrati, qint16(0));
    }

    // Learning the names of a part: only the part's names can be chosen, the others stay in
    // their places, greyed; the first of the part holds the focus.
    void learningOffersThePartsNamesOnly()
    {
        Harness session;
        Lesson lesson{MapPart::South};
        auto *learn = testing::openExercise<FormOrvessa1>(windowName::LearnNames, testing::OpenUntil::Active);
        QVERIFY(learn);
        for (int k = 0; k < regions::Count; ++k) {
            QCOMPARE(learn->Option1[k]->isEnabled(), regions::PartOf[k] == MapPart::South);
            QCOMPARE(toolkit::designedGeometry(learn->Option1[k]).top(), toolkit::twipsToPixels(105 + 315 * k));
        }
        QCOMPARE(QApplication::focusWidget(), learn->Option1[1]); // Basilicata, the first of the south
        QVERIFY(learn->windowTitle().endsWith(QStringLiteral(" — Sud e isole")));
        // The arrows pass over the names of other parts.
        QList<int> reached;
        for (int step = 0; step < 5; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            reached.append(int(std::find(std::begin(learn->Option1), std::end(learn->Option1),
                                         QApplication::focusWidget()) - std::begin(learn->Option1)));
        }
        QCOMPARE(reached, (QList<int>{2, 3, 12, 13, 14}));
    }

    // The whole map, chosen or left alone, is what every window has always played: no
    // title, every name, every piece to place.
    void theWholeMapPlaysAsAlways()
    {
        Harness session;
        auto *colour = testing::openExercise<FormColora>(windowName::Colour, testing::OpenUntil::Exposed);
        QVERIFY(colour);
        QVERIFY(colour->windowTitle().isEmpty());
        QCOMPARE(colour->accessibleName(), QStringLiteral("Colora le regioni"));
        QCOMPARE(colour->frame->model->roundLength(), regions::Count);
    }
};

QTEST_MAIN(TestRounds)
#include "test_rounds.moc"
