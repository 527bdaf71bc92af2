// SPDX-License-Identifier: GPL-3.0-or-later
#include "../common/TestSupport.h"

#include "toolkit/FloodFill.h"
#include "toolkit/NumberText.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace toolkit;

// Tests of small toolkit parts that do not depend on one another. Those that open windows, show
// messages or play sounds first make a Harness, whose records they then read in place of real
// effects.
class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void twipsConvertAtFifteenToThePixel_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("map width") << 5370 << 358;
        QTest::newRow("map height") << 6345 << 423;
        // 200 / 15 is 13.33 and goes down, while 23 / 15 below goes up: together they rule out
        // both plain truncation and rounding up.
        QTest::newRow("small button") << 200 << 13;
        QTest::newRow("odd zone edge") << 45 << 3;
        QTest::newRow("rounds to nearest") << 23 << 2; // 1.53 px
        QTest::newRow("zero") << 0 << 0;
    }
    void twipsConvertAtFifteenToThePixel()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips), pixels);
    }

    void numberTextKeepsASignPosition_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // A number that is not negative gets a space where the minus sign would stand, so 7
        // becomes two characters, as -3 does.
        QTest::newRow("zero") << 0 << " 0";
        QTest::newRow("seven") << 7 << " 7";
        QTest::newRow("limit") << 32767 << " 32767";
        QTest::newRow("negative") << -3 << "-3";
    }
    void numberTextKeepsASignPosition()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
    }

    void randomStaysInUnitIntervalAndReplaysFromASeed()
    {
        RandomGenerator a(7), b(7);
        // The two generators advance in step, one call each per turn, so the whole sequence is
        // compared. 1.0 itself is excluded.
        for (int i = 0; i < 100000; ++i) {
            const double r = a.next();
            QVERIFY(r >= 0.0 && r < 1.0);
            QCOMPARE(b.next(), r);
        }
        RandomGenerator c(8);
        RandomGenerator d(7);
        QVERIFY(c.next() != d.next());
    }

    // A ring of black around a white hole, inside a white field: the fill of the hole stops
    // at the ring, even though the ring has a diagonal step that an 8-connected fill would
    // slip through.
    void floodFillIsFourConnectedAndStopsOnlyAtTheBorder()
    {
        QImage surface(9, 9, QImage::Format_RGB32);
        surface.fill(Qt::white);
        const char *rows[] = {
            ".........",
            "..###....",
            ".#...#...",
            ".#....#..",
            ".#....#..",
            "..#..#...",
            "...##....",
            ".........",
            ".........",
        };
        // Each string is a row, so the index is rows[y][x], while setPixel takes x first.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (rows[y][x] == '#')
                    surface.setPixel(x, y, qRgb(0, 0, 0));
        surface.setPixel(3, 3, qRgb(10, 20, 30)); // a colour inside, painted over like any other

        QRect bounds;
        // The hole has 3, 4, 4 and 2 pixels in rows 2 to 5, 13 in all, and reaches from x 2 to 5,
        // which gives the 4 by 4 bounds.
        const int painted = floodFill(surface, QPoint(3, 3), QColor(255, 0, 0), Qt::black, &bounds);
        QCOMPARE(painted, 13);
        QCOMPARE(bounds, QRect(2, 2, 4, 4));
        QCOMPARE(surface.pixel(3, 3), qRgb(255, 0, 0));
        QCOMPARE(surface.pixel(0, 0), qRgb(255, 255, 255));
        // (1, 1) touches the hole's (2, 2) only across a corner, between the black (2, 1) and (1,
        // 2); a diagonal leak would have painted it.
        QCOMPARE(surface.pixel(1, 1), qRgb(255, 255, 255));

        // Filling again with the same colour still reaches every pixel (a visited mask, not
        // the colour, tells what is done), and a fill in black paints too.
        QCOMPARE(floodFill(surface, QPoint(3, 3), QColor(255, 0, 0)), 13);
        // The order matters: this fill turns the hole into the border colour, so the next one
        // starts on border and paints nothing.
        QCOMPARE(floodFill(surface, QPoint(3, 3), QColor(0, 0, 0)), 13);
        QCOMPARE(floodFill(surface, QPoint(3, 3), QColor(0, 255, 0)), 0); // now it is border

        // On the border or outside the surface nothing is painted.
        QCOMPARE(floodFill(surface, QPoint(1, 2), QColor(0, 0, 255), Qt::black, &bounds), 0);
        QVERIFY(bounds.isEmpty());
        QCOMPARE(floodFill(surface, QPoint(-1, 4), QColor(0, 0, 255)), 0);
        QCOMPARE(floodFill(surface, QPoint(9, 0), QColor(0, 0, 255)), 0);
    }

    void windowRegistryKeepsOneInstanceAndEndsWithTheLastWindow()
    {
        testing::Harness harness;
        auto &registry = windows();
        int built = 0;
        int loaded = 0;
        // A local class cannot use the test's local variables, so the counter comes in as a
        // pointer. The factory below holds built and loaded by reference and may run only while
        // this test does.
        struct Probe : Window
        {
            explicit Probe(int *loads) : Window(QStringLiteral("Probe")), loads(loads) {}
            void load() override { ++*loads; }
            int *loads;
        };
        registry.registerWindow(QStringLiteral("Probe"), [&] {
            ++built;
            return new Probe(&loaded);
        });
        registry.registerWindow(QStringLiteral("Other"), [] { return new Window(QStringLiteral("Other")); });

        QVERIFY(!registry.show(QStringLiteral("Unknown")));
        Window *first = registry.show(QStringLiteral("Probe"));
        QVERIFY(first && first->isVisible());
        // Showing an open window hands back the same instance; the counters show it was neither
        // built nor loaded again.
        QCOMPARE(registry.show(QStringLiteral("Probe")), first);
        QCOMPARE(built, 1);
        QCOMPARE(loaded, 1);

        registry.show(QStringLiteral("Other"));
        registry.close(first);
        QCOMPARE(registry.openWindows(), QStringList{QStringLiteral("Other")});
        QCOMPARE(harness.ended, 0);

        // Shown again after closing: built afresh, its load step runs again.
        Window *second = registry.show(QStringLiteral("Probe"));
        // The counters tell the rebuild, not the pointers, since a new window may land at the old
        // one's address.
        QCOMPARE(built, 2);
        QCOMPARE(loaded, 2);

        // Closing from the title bar goes through the registry too; the last one ends.
        registry.find(QStringLiteral("Other"))->close();
        QCOMPARE(harness.ended, 0);
        second->close();
        QCOMPARE(harness.ended, 1);
        QVERIFY(registry.openWindows().isEmpty());
    }

    void messageBoxTitleDefaultsToTheApplicationTitle()
    {
        testing::Harness harness;
        harness.answers = {MessageAnswer::Yes};
        // The box with only an OK button returns Ok and leaves the queued Yes for the question
        // after it.
        QCOMPARE(messageBox(QStringLiteral("Bravo!")), MessageAnswer::Ok);
        QCOMPARE(messageBox(QStringLiteral("?"), MessageIcon::Question, MessageButtons::YesNo,
                            QStringLiteral("Orvessa")),
                 MessageAnswer::Yes);
        QCOMPARE(harness.messages.size(), 2);
        QCOMPARE(harness.messages[0].title, QStringLiteral("orvessa"));
        QCOMPARE(harness.messages[1].title, QStringLiteral("Orvessa"));
    }

    void soundPlaysACheckedClipAndFallsBackToTheAlert()
    {
        testing::Harness harness;
        QTemporaryDir dir;
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile file(dir.filePath(name));
            // QVERIFY returns from the lambda only, so a failure here is recorded but the test
            // goes on. The file is closed when the lambda ends, before anything plays it.
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        const QByteArray wav = testing::minimalWav();
        write(QStringLiteral("good.wav"), wav);
        write(QStringLiteral("empty.wav"), QByteArray());
        write(QStringLiteral("truncated.wav"), wav.left(40));
        QByteArray compressed = wav;
        // In the usual WAV header the format tag starts at byte 20, and 1 means PCM.
        compressed[20] = 2; // not plain PCM
        write(QStringLiteral("compressed.wav"), compressed);
        write(QStringLiteral("noise.wav"), QByteArray(200, 'x'));

        playSoundAsync(dir.filePath(QStringLiteral("good.wav")));
        QCOMPARE(harness.sounds.played, QStringList{dir.filePath(QStringLiteral("good.wav"))});
        QCOMPARE(harness.sounds.alerts, 0);
        // missing.wav was not written above. Each of the five files should sound one alert and add
        // nothing to the played list.
        for (const char *bad : {"missing.wav", "empty.wav", "truncated.wav", "compressed.wav", "noise.wav"})
            playSoundAsync(dir.filePath(QLatin1String(bad)));
        QCOMPARE(harness.sounds.played.size(), 1);
        QCOMPARE(harness.sounds.alerts, 5);
    }
};

QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
