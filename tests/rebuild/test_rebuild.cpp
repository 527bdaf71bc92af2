// SPDX-License-Identifier: GPL-3.0-or-later
// "Ricostruisci l'Orvessa": offering, dropping, the series, the way out and damaged pictures.
#include "../common/ExerciseSupport.h"
#include "GifFiles.h"

#include "Modulo1.h"
#include "RegionTables.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormMenu.h"
#include "forms/FormOrvessa3.h"
#include "forms/Forms.h"
#include "WindowNames.h"
#include "toolkit/Colour.h"
#include "toolkit/Beacon.h"
#include "toolkit/DragDrop.h"
#include "toolkit/Fonts.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using testing::Harness;
using testing::isCorrectClip;
using toolkit::windows;

namespace {

constexpr int Regions = 20;

QRect zoneRect(int k)
{
    const regions::TwipsRect &z = regions::DropZones[k];
    return toolkit::twipsRect(z.left, z.top, z.width, z.height);
}

// Each test region is painted in a colour of its own.
QColor regionColour(int k) { return QColor::fromHsv(k * 18, 200, 220).toRgb(); }

QString picturePath(const QString &folder, int k)
{
    return folder + QLatin1Char('/') + QLatin1String(regions::Catalogue[k].name) + QStringLiteral(".gif");
}

// How a test spoils a region picture.
enum class Fault { Missing, Empty, Truncated, NotAPicture, AbsurdSize, LargerThanTheMap };

QByteArray faultyPicture(Fault fault, int k)
{
    const QByteArray whole = testing::regionGif(zoneRect(k).size(), regionColour(k));
    switch (fault) {
    case Fault::Empty: return {};
    case Fault::Truncated: return whole.left(whole.size() / 2);
    case Fault::NotAPicture: return QByteArray(300, 'x');
    case Fault::AbsurdSize: return testing::regionGif(QSize(2, 2), Qt::red, 0, QSize(30000, 30000));
    case Fault::LargerThanTheMap: return testing::regionGif(QSize(359, 12), regionColour(k));
    case Fault::Missing: break;
    }
    return {};
}

// A program folder with the clips and the twenty region pictures, each exactly as large as
// its zone with a transparent rim; the puzzle window is a plain stand-in.
struct Session : testing::Session
{
    explicit Session(quint64 seed = 12345)
        : testing::Session(seed)
    {
        for (int k = 0; k < Regions; ++k)
            testing::writeFile(picturePath(folder.path(), k),
                               testing::regionGif(zoneRect(k).size(), regionColour(k)));
    }

    void spoil(int k, Fault fault)
    {
        QFile::remove(picturePath(folder.path(), k));
        if (fault != Fault::Missing)
            testing::writeFile(picturePath(folder.path(), k), faultyPicture(fault, k));
    }
};

// Whether the stand-in puzzle window fails to build (its load step closes it at once).
bool puzzleFails = false;

class PuzzleStandIn : public toolkit::Window
{
public:
    PuzzleStandIn()
        : toolkit::Window(QStringLiteral("FormPuzzle"))
    {
    }
    void load() override
    {
        if (puzzleFails)
            windows().close(this);
    }
};

FormOrvessa3 *openExercise()
{
    return testing::openExercise<FormOrvessa3>(windowName::Rebuild, testing::OpenUntil::Exposed);
}

// The region on offer; -1 when the name shown is no region's.
int offered(const FormOrvessa3 *w) { return testing::regionNamed(w->Label3->text()); }

// Drags the offered picture to a point of the client area and lets go.
void dragTo(FormOrvessa3 *w, QPoint clientPoint)
{
    testing::dragTo(w->Image2, w->client()->mapToGlobal(clientPoint));
}

// A point of zone k that also lies in another zone's rectangle, where there is one: the
// zone created later (above k before anything is raised) is preferred.
QPoint overlapPoint(int k)
{
    for (int j = Regions - 1; j >= 0; --j) {
        const QRect common = zoneRect(k).intersected(zoneRect(j));
        if (j != k && common.width() > 2 && common.height() > 2)
            return common.center();
    }
    return zoneRect(k).center();
}

// A point of zone j outside the rectangle of zone k.
QPoint pointOnlyIn(int j, int k)
{
    const QRect zone = zoneRect(j);
    for (int y = zone.top() + 1; y < zone.bottom(); y += 3)
        for (int x = zone.left() + 1; x < zone.right(); x += 3)
            if (!zoneRect(k).contains(QPoint(x, y)))
                return {x, y};
    return {};
}

bool isTopZone(const FormOrvessa3 *w, int k)
{
    const QObjectList stack = w->client()->children();
    const qsizetype at = stack.indexOf(w->Image1[k]);
    return std::none_of(std::begin(w->Image1), std::end(w->Image1),
                        [&](QLabel *zone) { return stack.indexOf(zone) > at; });
}

// The silhouette with whatever has been painted into it.
QImage map(FormOrvessa3 *w) { return w->client()->grab(QRect(0, 0, 358, 423)).toImage(); }

// Everything the child sees, to tell that a gesture changed nothing.
struct Scene
{
    QString name, correct, wrong;
    QRect pictureAt;
    qint64 picture;
    QList<QRect> zones;
    QList<qint64> zonePictures;
    bool happy, sad;
    qint16 esatti, errati;
    QImage silhouette;

    explicit Scene(FormOrvessa3 *w)
        : name(w->Label3->text())
        , correct(w->frame->EtichettaEsatti->text())
        , wrong(w->frame->EtichettaErrati->text())
        , pictureAt(w->Image2->geometry())
        , picture(w->Image2->pixmap().cacheKey())
        , happy(!w->frame->ComandoIconaSi->isHidden())
        , sad(!w->frame->ComandoIconaNo->isHidden())
        , esatti(Modulo1::NumeroEsatti)
        , errati(Modulo1::NumeroErrati)
        , silhouette(map(w))
    {
        for (const QLabel *zone : w->Image1) {
            zones << zone->geometry();
            zonePictures << zone->pixmap().cacheKey();
        }
    }
    bool operator==(const Scene &) const = default;
};

// The order in which the series offers the regions with the seed 12345, recorded from the
// program: the one exact replay of this window.
const QList<int> RecordedSeries12345 = {7, 13, 11, 0, 9, 1, 8, 17, 5, 2, 3, 14, 10, 12, 15, 18, 16, 19, 4, 6};

// Drops every region on its own zone, in an overlap with a neighbour where there is one,
// until the series ends; returns the regions in the order they were offered.
QList<int> playToTheEnd(FormOrvessa3 *w)
{
    QPointer<FormOrvessa3> alive(w);
    QList<int> order;
    while (alive && order.size() <= Regions) {
        const int k = offered(w);
        order << k;
        dragTo(w, overlapPoint(k));
        if (alive && offered(w) == k)
            break; // the drop missed: the caller sees a short series
    }
    return order;
}

} // namespace

class TestRebuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        toolkit::installFontSubstitutions();
        registerForms();
        windows().registerWindow(QStringLiteral("FormPuzzle"), [] { return new PuzzleStandIn; });
    }

    void init() { puzzleFails = false; }

    // Building the window decodes no region picture; the layout is as designed.
    void layoutAsDesignedBeforeTheLoadStep()
    {
        Session harness;
        FormOrvessa3 w;
        QCOMPARE(w.client()->size(), QSize(634, 519));
        QCOMPARE(toolkit::toOleColour(w.backgroundColour()), 0x00E0E0E0u);
        QCOMPARE(w.font().pixelSize(), 11);
        QVERIFY(w.font().bold());
        QVERIFY(w.windowTitle().isEmpty());
        for (int k = 0; k < Regions; ++k) {
            QCOMPARE(w.Image1[k]->geometry(), zoneRect(k));
            QVERIFY(w.Image1[k]->pixmap().isNull());
            QVERIFY(w.dragDrop->isDropTarget(w.Image1[k]));
        }
        QCOMPARE(w.Image2->geometry(), toolkit::twipsRect(6270, 3360, 2190, 1860));
        QVERIFY(w.Image2->pixmap().isNull());
        QVERIFY(w.dragDrop->isDragSource(w.Image2));
        QCOMPARE(w.Label3->text(), QStringLiteral("Label3"));
        QCOMPARE(w.Label3->geometry(), toolkit::twipsRect(5685, 2595, 3375, 495));
        QCOMPARE(w.Label3->font().pixelSize(), 21); // 15.75 pt
        QCOMPARE(w.Label3->alignment(), Qt::AlignCenter);
        QCOMPARE(w.Label3->frameShape(), QFrame::Box);
        QCOMPARE(w.Label3->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(w.Label4->text(), QStringLiteral("Trascina al loro posto le regioni"));
        QCOMPARE(w.Label4->geometry(), toolkit::twipsRect(5670, 5580, 2880, 450));
        QCOMPARE(w.Label4->font(), w.font());
        QCOMPARE(w.frame->MenuAzzera->text(), QStringLiteral("Azzera conteggio          "));
        QCOMPARE(w.frame->EtichettaEsatti->geometry(), toolkit::twipsRect(7440, 1500, 975, 615));

        QCOMPARE(w.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(":/pictures/face-happy-32.gif")).convertToFormat(QImage::Format_ARGB32));

        // The silhouette unscaled at the top left, the empty zones showing nothing of their own;
        // only the short stroke of Line3 is drawn over the map's right edge.
        const QImage client = w.client()->grab().toImage();
        const QImage silhouette = QImage(QStringLiteral(":/pictures/silhouette.bmp")).convertToFormat(client.format());
        QCOMPARE(silhouette.size(), QSize(358, 423));
        QCOMPARE(client.copy(0, 0, 358, 152), silhouette.copy(0, 0, 358, 152));
        QCOMPARE(client.copy(0, 153, 358, 270), silhouette.copy(0, 153, 358, 270));
        QCOMPARE(client.copy(0, 152, 344, 1), silhouette.copy(0, 152, 344, 1));
        QCOMPARE(toolkit::toOleColour(client.pixelColor(357, 422)), 0x00FFF8FFu);

        // The three black lines around the map, one pixel wide, on the grey background.
        for (const QPoint on : {QPoint(100, 424), QPoint(360, 300), QPoint(350, 152)})
            QCOMPARE(client.pixelColor(on), QColor(Qt::black));
        for (const QPoint off : {QPoint(100, 425), QPoint(361, 300), QPoint(365, 152)})
            QCOMPARE(toolkit::toOleColour(client.pixelColor(off)), 0x00E0E0E0u);
    }

    void openingOffersTheFirstRegion()
    {
        Session harness;
        Modulo1::NumeroEsatti = 4; // left over from another exercise
        Modulo1::NumeroErrati = 9;
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);
        const int first = offered(w);
        QVERIFY2(first >= 0, qPrintable(w->Label3->text()));

        QCOMPARE(offered(w), first);
        QCOMPARE(w->Label3->text(), QLatin1String(regions::Catalogue[first].name));
        QCOMPARE(w->Image2->geometry(), QRect(toolkit::twipsPoint(6270, 3360), zoneRect(first).size()));
        QCOMPARE(w->Image2->pixmap().toImage().pixel(zoneRect(first).center() - zoneRect(first).topLeft()),
                 regionColour(first).rgb());
        QVERIFY(isTopZone(w, first));
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(Modulo1::NumeroEsatti, qint16(0));
        QCOMPARE(Modulo1::NumeroErrati, qint16(0));
        for (const QLabel *zone : w->Image1)
            QVERIFY(zone->pixmap().isNull());
        QVERIFY(harness.sounds.played.isEmpty());
    }

    void correctDropCountsAndPaints_data()
    {
        QTest::addColumn<bool>("inOverlap");
        QTest::newRow("middle of the zone") << false;
        QTest::newRow("where a neighbour's zone overlaps") << true;
    }
    void correctDropCountsAndPaints()
    {
        QFETCH(bool, inOverlap);
        Session harness;
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);
        const int k = offered(w);
        const QPoint target = inOverlap ? overlapPoint(k) : zoneRect(k).center();
        QVERIFY(!inOverlap || target != zoneRect(k).center());

        dragTo(w, target);

        QVERIFY(!w->frame->ComandoIconaSi->isHidden());
        QVERIFY(w->frame->ComandoIconaNo->isHidden());
        QCOMPARE(Modulo1::NumeroEsatti, qint16(1));
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral(" 1"));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(harness.sounds.played.size(), 1);
        QVERIFY(isCorrectClip(harness.sounds.played[0]));
        QCOMPARE(w->Image1[k]->geometry(), zoneRect(k));
        QVERIFY(!w->Image1[k]->pixmap().isNull());
        QCOMPARE(map(w).pixel(zoneRect(k).center()), regionColour(k).rgb());
        const int next = offered(w);
        QVERIFY(next >= 0 && next != k);
        QVERIFY(isTopZone(w, next));
        QVERIFY(!w->dragDrop->isDragging());
    }

    void dropOnAnotherZoneIsWrongAndChangesNothingElse_data()
    {
        QTest::addColumn<bool>("placedBefore");
        QTest::newRow("a zone still empty") << false;
        QTest::newRow("a region placed earlier") << true;
    }
    void dropOnAnotherZoneIsWrongAndChangesNothingElse()
    {
        QFETCH(bool, placedBefore);
        Session harness;
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);
        int other = (offered(w) + 7) % Regions;
        if (placedBefore) {
            other = offered(w);
            dragTo(w, zoneRect(other).center());
            harness.sounds.played.clear();
        }
        const int k = offered(w);
        const QPoint at = pointOnlyIn(other, k);
        QVERIFY(zoneRect(other).contains(at) && !zoneRect(k).contains(at));
        const Scene before(w);

        dragTo(w, at);

        QVERIFY(!w->frame->ComandoIconaNo->isHidden());
        QVERIFY(w->frame->ComandoIconaSi->isHidden());
        QCOMPARE(Modulo1::NumeroErrati, qint16(1));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral(" 1"));
        QCOMPARE(harness.sounds.played.size(), 1);
        QVERIFY(harness.sounds.played[0].endsWith(QStringLiteral("/suoni/no.wav")));
        const Scene after(w);
        QCOMPARE(after.name, before.name);
        QCOMPARE(after.correct, before.correct);
        QCOMPARE(after.esatti, before.esatti);
        QCOMPARE(after.pictureAt, before.pictureAt);
        QCOMPARE(after.picture, before.picture);
        QCOMPARE(after.zones, before.zones);
        QCOMPARE(after.zonePictures, before.zonePictures);
        QVERIFY(after.silhouette == before.silhouette);

        // The region stays on offer and may be dragged again.
        dragTo(w, zoneRect(k).center());
        QVERIFY(offered(w) != k);
        QCOMPARE(w->frame->EtichettaEsatti->text(), placedBefore ? QStringLiteral(" 2") : QStringLiteral(" 1"));
    }

    // Three wrong drops of the region on offer outline its place on the silhouette; the
    // drop on it is still the child's, through the outline.
    void helpOutlinesThePlaceFromTheThirdWrongDrop()
    {
        Session harness;
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);
        const int k = offered(w);
        const QPoint at = pointOnlyIn((k + 7) % Regions, k);
        const Scene before(w);
        for (int n = 1; n <= 4; ++n) {
            dragTo(w, at);
            QCOMPARE(w->help->target(), n >= 3 ? w->Image1[k] : nullptr);
            QCOMPARE(w->help->isBlinking(), n >= 3);
        }
        QVERIFY(w->help->ring()->isVisible());
        QCOMPARE(w->help->ring()->geometry(), w->Image1[k]->geometry().adjusted(-8, -8, 8, 8));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral(" 4"));
        QCOMPARE(harness.sounds.played.size(), 4);
        const Scene after(w);
        QCOMPARE(after.name, before.name);
        QCOMPARE(after.correct, before.correct);
        QCOMPARE(after.esatti, before.esatti);
        QCOMPARE(after.picture, before.picture);
        QCOMPARE(after.zonePictures, before.zonePictures);
        // The outline is what changed on the silhouette.
        QVERIFY(after.silhouette != before.silhouette);

        dragTo(w, zoneRect(k).center());
        QVERIFY(offered(w) != k);
        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral(" 1"));
        QCOMPARE(w->help->target(), nullptr);
        QVERIFY(!w->help->ring()->isVisible());
    }

    void releaseOutsideEveryZoneChangesNothing_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("the silhouette between zones") << "map";
        QTest::newRow("the picture itself") << "Image2";
        QTest::newRow("the region name") << "Label3";
        QTest::newRow("the instruction") << "Label4";
        QTest::newRow("the sad face") << "ComandoIconaNo";
        QTest::newRow("a counter") << "EtichettaErrati";
        QTest::newRow("the background") << "background";
        QTest::newRow("outside the window") << "outside";
    }
    void releaseOutsideEveryZoneChangesNothing()
    {
        QFETCH(QString, over);
        Session harness;
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);
        QPoint at;
        if (over == QLatin1String("map"))
            at = QPoint(353, 13);
        else if (over == QLatin1String("background"))
            at = toolkit::twipsPoint(9000, 7000);
        else if (over == QLatin1String("outside"))
            at = QPoint(-40, w->client()->height() + 40);
        else
            at = w->client()->findChild<QWidget *>(over)->geometry().center();
        for (int k = 0; k < Regions; ++k)
            QVERIFY(!zoneRect(k).contains(at));
        const Scene before(w);

        dragTo(w, at);

        QVERIFY(Scene(w) == before);
        QVERIFY(harness.sounds.played.isEmpty());
        QVERIFY(!w->dragDrop->isDragging());
    }

    // Each seed's series offers every region once; the seed 12345 replays the recorded
    // series, and another seed offers them in another order.
    void seriesOffersEveryRegionOnceAndHandsOverToThePuzzle_data()
    {
        QTest::addColumn<quint64>("seed");
        for (const quint64 seed : {1ULL, 12345ULL, 20240601ULL})
            QTest::addRow("seed %llu", seed) << seed;
    }
    void seriesOffersEveryRegionOnceAndHandsOverToThePuzzle()
    {
        QFETCH(quint64, seed);
        Session harness(seed);
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);

        // What the child sees when "Bravo!" comes up: the last region painted, its clip
        // played, the count shown, and the exercise still the only window.
        QList<int> topAtEachOffer;
        QPointer<FormOrvessa3> alive(w);
        int placedAtBravo = -1, soundsAtBravo = -1;
        QString countAtBravo;
        QStringList windowsAtBravo;
        toolkit::setMessageResponder([&](const toolkit::MessageRequest &request) {
            harness.messages.append(request);
            if (!alive)
                return toolkit::MessageAnswer::Ok; // the second series, below
            placedAtBravo = int(std::count_if(std::begin(w->Image1), std::end(w->Image1),
                                              [](QLabel *zone) { return !zone->pixmap().isNull(); }));
            soundsAtBravo = int(harness.sounds.played.size());
            countAtBravo = w->frame->EtichettaEsatti->text();
            windowsAtBravo = windows().openWindows();
            return toolkit::MessageAnswer::Ok;
        });
        connect(w->dragDrop, &toolkit::DragDrop::dropped, this, [&] {
            // Checked just before the window judges the drop: the zone on offer is on top.
            topAtEachOffer << (isTopZone(w, offered(w)) ? 1 : 0);
        }, Qt::DirectConnection);

        const QList<int> order = playToTheEnd(w);

        QVERIFY2(testing::isPermutationOf(order, Regions), "every region once");
        if (seed == 12345)
            QCOMPARE(order, RecordedSeries12345);
        else
            QVERIFY(order != RecordedSeries12345);
        QCOMPARE(topAtEachOffer, QList<int>(Regions, 1));
        QCOMPARE(placedAtBravo, Regions);
        QCOMPARE(soundsAtBravo, Regions);
        QVERIFY(std::all_of(harness.sounds.played.begin(), harness.sounds.played.end(), isCorrectClip));
        QCOMPARE(countAtBravo, QStringLiteral(" 20"));
        QCOMPARE(windowsAtBravo, QStringList{QStringLiteral("FormOrvessa3")});
        QCOMPARE(harness.messages.size(), 1);
        const toolkit::MessageRequest bravo = harness.messages.first();
        QCOMPARE(bravo.text, QStringLiteral("Bravo!\n\nTutte giuste al primo tentativo!"));
        QCOMPARE(bravo.icon, toolkit::MessageIcon::None);
        QCOMPARE(bravo.buttons, toolkit::MessageButtons::Ok);
        QCOMPARE(bravo.title, QStringLiteral("orvessa"));

        Harness::flushDeletes();
        QVERIFY(!alive);
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormPuzzle")});
        QCOMPARE(harness.ended, 0);

        // Opening the exercise again starts a new series from the bare silhouette.
        FormOrvessa3 *again = openExercise();
        QVERIFY(again);
        QCOMPARE(again->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        for (const QLabel *zone : again->Image1)
            QVERIFY(zone->pixmap().isNull());
        QCOMPARE(playToTheEnd(again).size(), Regions);
    }

    void puzzleThatCannotOpenLeadsBackToTheMenu()
    {
        Session harness;
        puzzleFails = true;
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);
        QCOMPARE(playToTheEnd(w).size(), Regions);
        Harness::flushDeletes();
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormMenu")});
        QCOMPARE(harness.ended, 0);
    }

    void resetKeepsTheSeries()
    {
        Session harness;
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);
        QList<int> placed;
        for (int i = 0; i < 2; ++i) {
            placed << offered(w);
            dragTo(w, zoneRect(placed.last()).center());
        }
        dragTo(w, pointOnlyIn(placed.first(), offered(w)));
        const Scene before(w);

        w->frame->MenuAzzera->trigger();

        QCOMPARE(w->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        QCOMPARE(w->frame->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(Modulo1::NumeroEsatti, qint16(0));
        QCOMPARE(Modulo1::NumeroErrati, qint16(0));
        const Scene after(w);
        QCOMPARE(after.name, before.name);
        QCOMPARE(after.picture, before.picture);
        QCOMPARE(after.zonePictures, before.zonePictures);
        QCOMPARE(after.sad, before.sad);
        QVERIFY(after.silhouette == before.silhouette);

        // The two regions placed before the reset are not offered again.
        QString countAtBravo;
        toolkit::setMessageResponder([&](const toolkit::MessageRequest &) {
            countAtBravo = w->frame->EtichettaEsatti->text();
            return toolkit::MessageAnswer::Ok;
        });
        const QList<int> rest = playToTheEnd(w);
        QCOMPARE(rest.size(), Regions - 2);
        for (const int k : placed)
            QVERIFY(!rest.contains(k));
        QCOMPARE(countAtBravo, QStringLiteral(" 18"));
    }

    void esciAsksBeforeLeaving_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void esciAsksBeforeLeaving()
    {
        QFETCH(bool, yes);
        Session harness;
        harness.answers = {yes ? toolkit::MessageAnswer::Yes : toolkit::MessageAnswer::No};
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);
        for (int i = 0; i < 3; ++i)
            dragTo(w, zoneRect(offered(w)).center());
        const Scene before(w);

        w->frame->mnuEsci->trigger();
        Harness::flushDeletes();

        QCOMPARE(harness.messages.size(), 1);
        QCOMPARE(harness.messages[0].text, QStringLiteral("Vuoi tornare al menù?"));
        if (!yes) {
            QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormOrvessa3")});
            QVERIFY(Scene(w) == before);
            return;
        }
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormMenu")});

        // From the menu the exercise starts afresh: bare silhouette, counts at "0", twenty to place.
        auto *menu = qobject_cast<FormMenu *>(windows().find(QStringLiteral("FormMenu")));
        QVERIFY(menu);
        menu->Command3->click();
        Harness::flushDeletes();
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormOrvessa3")});
        auto *again = qobject_cast<FormOrvessa3 *>(windows().find(QStringLiteral("FormOrvessa3")));
        QVERIFY(again && QTest::qWaitForWindowExposed(again));
        QCOMPARE(again->frame->EtichettaEsatti->text(), QStringLiteral("0"));
        QCOMPARE(again->frame->EtichettaErrati->text(), QStringLiteral("0"));
        for (const QLabel *zone : again->Image1)
            QVERIFY(zone->pixmap().isNull());
        QCOMPARE(playToTheEnd(again).size(), Regions);
    }

    // A picture that cannot be read is offered as a card of the zone's size with the name,
    // leaves its place on the silhouette unpainted, and the series goes on to the end.
    void damagedPicturesKeepTheSeriesGoing_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason"); // as the log gives it
        QTest::newRow("missing") << Fault::Missing << "cannot be opened";
        QTest::newRow("empty") << Fault::Empty << "not a complete GIF file";
        QTest::newRow("cut short") << Fault::Truncated << "not a complete GIF file";
        QTest::newRow("not a picture") << Fault::NotAPicture << "not a complete GIF file";
        // Refused on the size its header gives, before anything is decoded.
        QTest::newRow("claims 30000 x 30000") << Fault::AbsurdSize << "larger than the map";
        QTest::newRow("larger than the map") << Fault::LargerThanTheMap << "larger than the map";
    }
    void damagedPicturesKeepTheSeriesGoing()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        Session harness;
        // Every other region is damaged, so one series meets both kinds. Each damaged
        // picture is read twice, once to offer it and once to place it, and no more.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Region picture")));
        for (int k = 0; k < Regions; k += 2) {
            harness.spoil(k, fault);
            const QString warning = QStringLiteral("Region picture %1: %2")
                                        .arg(picturePath(harness.folder.path(), k), reason);
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        }
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);
        QPointer<FormOrvessa3> alive(w);

        int offers = 0;
        while (alive && offers < Regions) {
            const int k = offered(w);
            ++offers;
            const bool damaged = k % 2 == 0;
            QCOMPARE(w->Label3->text(), QLatin1String(regions::Catalogue[k].name));
            QCOMPARE(w->Image2->geometry(), QRect(toolkit::twipsPoint(6270, 3360), zoneRect(k).size()));
            const QImage shown = w->Image2->pixmap().toImage();
            QCOMPARE(shown.pixel(shown.rect().center()) == regionColour(k).rgb(), !damaged);
            QCOMPARE(shown.pixel(0, 0) == qRgb(0, 0, 0), damaged); // the card's border

            const QImage before = map(w);
            dragTo(w, overlapPoint(k));
            if (!alive)
                break;
            QCOMPARE(w->Image1[k]->geometry(), zoneRect(k));
            QCOMPARE(w->Image1[k]->pixmap().isNull(), damaged);
            QCOMPARE(map(w) == before, damaged);
        }
        QCOMPARE(offers, Regions);
        QVERIFY(!alive || !alive->isVisible());
        Harness::flushDeletes();
        QCOMPARE(harness.messages.size(), 1);
        QCOMPARE(harness.messages[0].text, QStringLiteral("Bravo!\n\nTutte giuste al primo tentativo!"));
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormPuzzle")});
        QCOMPARE(Modulo1::NumeroEsatti, qint16(Regions));
    }

    // The pictures that ship with the program: each is offered and placed as it is, at its
    // zone's top-left corner, in a whole series.
    void shippedPicturesAreOfferedAndPlaced()
    {
        Harness harness; // the build's own program folder
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Region picture")));
        FormOrvessa3 *w = openExercise();
        QVERIFY(w);
        QPointer<FormOrvessa3> alive(w);
        int offers = 0;
        while (alive && offers < Regions) {
            const int k = offered(w);
            ++offers;
            const QImage picture(picturePath(QStringLiteral(ORVESSA_PROGRAM_DIR), k));
            QVERIFY2(!picture.isNull(), regions::Catalogue[k].name);
            QCOMPARE(w->Image2->size(), picture.size());
            const QImage before = map(w);
            dragTo(w, overlapPoint(k));
            if (!alive)
                break;
            QCOMPARE(w->Image1[k]->geometry(), QRect(zoneRect(k).topLeft(), picture.size()));
            QCOMPARE(w->Image1[k]->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     picture.convertToFormat(QImage::Format_ARGB32));
            QVERIFY(map(w) != before);
        }
        QCOMPARE(offers, Regions);
        QCOMPARE(Modulo1::NumeroEsatti, qint16(Regions));
        QCOMPARE(harness.messages.size(), 1);
    }

    void menuButtonOpensTheExerciseAlone()
    {
        Session harness;
        auto *menu = qobject_cast<FormMenu *>(windows().show(QStringLiteral("FormMenu")));
        QVERIFY(menu);
        menu->Command3->click();
        Harness::flushDeletes();
        QCOMPARE(windows().openWindows(), QStringList{QStringLiteral("FormOrvessa3")});
    }
};

QTEST_MAIN(TestRebuild)
#include "test_rebuild.moc"
