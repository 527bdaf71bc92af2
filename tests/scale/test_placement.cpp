// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that stay put: each window of the visit opens centred where the one before it
// stood, inside its screen, and in its state (normal, maximised, full screen), until the
// registry starts afresh. Offscreen, where frames are nothing and every request is granted.

#include "../common/TestSupport.h"
#include "toolkit/Placement.h"
#include "toolkit/Window.h"
#include "toolkit/WindowRegistry.h"

#include <QScreen>
#include <QtTest>

namespace {

// Three windows of different sizes: 200 x 150, 400 x 300 and 300 x 225 pixels.
const QString Small = QStringLiteral("PlacementSmall");
const QString Large = QStringLiteral("PlacementLarge");
const QString Middle = QStringLiteral("PlacementMiddle");

void registerWindows()
{
    const struct { QString name; int width; int height; } kinds[] = {
        {Small, 3000, 2250}, {Large, 6000, 4500}, {Middle, 4500, 3375}};
    for (const auto &kind : kinds) {
        toolkit::windows().registerWindow(kind.name, [kind] {
            auto *window = new toolkit::Window(kind.name);
            window->setClientSizeTwips(kind.width, kind.height);
            return window;
        });
    }
}

// The next window opens from the one open now, which then closes, as the program's windows
// hand over.
toolkit::Window *handOver(toolkit::Window *from, const QString &to)
{
    toolkit::Window *next = toolkit::windows().show(to);
    toolkit::windows().close(from);
    testing::Harness::flushDeletes();
    return next;
}

// Offscreen a frame of 2 pixels stands around every window once it is shown: before, the
// frame is unknown, and the window may stand that much off the exact middle.
constexpr int FrameSlack = 4;

bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= FrameSlack;
}

QRect room(const QWidget *window)
{
    return window->screen()->availableGeometry();
}

constexpr Qt::WindowStates Large_ = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerWindows(); }

    void centredWithinKeepsTheFrameInside_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QRect>("expected");
        // The room is 800 x 600 from (0, 0); QRect's centre of an even size lies left of middle.
        QTest::newRow("inside") << QSize(200, 100) << QPoint(400, 300) << QRect(301, 251, 200, 100);
        QTest::newRow("past the left edge") << QSize(200, 100) << QPoint(50, 300) << QRect(0, 251, 200, 100);
        QTest::newRow("past the bottom-right corner") << QSize(200, 100) << QPoint(790, 590) << QRect(600, 500, 200, 100);
        QTest::newRow("past the top") << QSize(200, 100) << QPoint(400, -40) << QRect(301, 0, 200, 100);
        QTest::newRow("larger than the room") << QSize(900, 700) << QPoint(400, 300) << QRect(0, 0, 900, 700);
    }
    void centredWithinKeepsTheFrameInside()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, centre);
        QFETCH(QRect, expected);
        QCOMPARE(toolkit::centredWithin(size, centre, QRect(0, 0, 800, 600)), expected);
    }

    void theFirstWindowOpensCentredOnItsScreen()
    {
        testing::Harness harness;
        toolkit::Window *first = toolkit::windows().show(Small);
        QVERIFY(first);
        QVERIFY(near(first->frameGeometry().center(), room(first).center()));
        QVERIFY(!(first->windowState() & Large_));
    }

    void theNextWindowOpensCentredWhereTheLastStood_data()
    {
        QTest::addColumn<QPoint>("at");          // where the small window is moved to
        QTest::addColumn<QPoint>("expected");    // the large window's top-left corner
        // The small window's centre lies at its corner + (99, 74); the large one's centre at
        // its corner + (199, 149).
        QTest::newRow("in the middle") << QPoint(300, 200) << QPoint(200, 125);
        QTest::newRow("near the top-left corner") << QPoint(10, 20) << QPoint(0, 0);
        QTest::newRow("near the right edge") << QPoint(590, 10) << QPoint(screenRoom().width() - 400, 0);
    }
    void theNextWindowOpensCentredWhereTheLastStood()
    {
        QFETCH(QPoint, at);
        QFETCH(QPoint, expected);
        testing::Harness harness;
        toolkit::Window *small = toolkit::windows().show(Small);
        small->move(at);
        QTRY_COMPARE(small->frameGeometry().topLeft(), at);
        toolkit::Window *large = handOver(small, Large);
        QVERIFY(large);
        QCOMPARE(large->geometry().size(), QSize(400, 300));
        QVERIFY2(near(large->frameGeometry().topLeft(), expected),
                 qPrintable(QStringLiteral("at %1,%2").arg(large->frameGeometry().x()).arg(large->frameGeometry().y())));
        QVERIFY(room(large).contains(large->frameGeometry()));
        // And back to a smaller one: centred on the large one, wherever it was pushed.
        const QPoint centre = large->frameGeometry().center();
        toolkit::Window *middle = handOver(large, Middle);
        QVERIFY(near(middle->frameGeometry().center(), centre));
    }

    void theStateCarriesOverUntilItIsLeft_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("normal") << int(Qt::WindowNoState);
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }
    void theStateCarriesOverUntilItIsLeft()
    {
        QFETCH(int, state);
        testing::Harness harness;
        toolkit::Window *first = toolkit::windows().show(Small);
        const QPoint centre = first->frameGeometry().center();
        first->setWindowState(Qt::WindowStates(state));
        QTRY_COMPARE(int(first->windowState() & Large_), state);

        // Every later window opens in that state ...
        toolkit::Window *second = handOver(first, Large);
        QCOMPARE(int(second->windowState() & Large_), state);
        toolkit::Window *third = handOver(second, Middle);
        QCOMPARE(int(third->windowState() & Large_), state);
        if (state == Qt::WindowFullScreen)
            QTRY_COMPARE(third->geometry(), third->screen()->geometry());

        // ... until it is left, in any window: then they open normal, where the first stood.
        third->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!(third->windowState() & Large_));
        QVERIFY(near(third->frameGeometry().center(), centre));
        toolkit::Window *fourth = handOver(third, Small);
        QVERIFY(!(fourth->windowState() & Large_));
        QVERIFY(near(fourth->frameGeometry().center(), centre));
    }

    void escapeLeavesFullScreenForTheNextWindowToo()
    {
        testing::Harness harness;
        toolkit::Window *first = toolkit::windows().show(Small);
        QApplication::setActiveWindow(first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        QTest::keyClick(first, Qt::Key_F11);
        QTRY_VERIFY(first->isFullScreen());
        toolkit::Window *second = handOver(first, Large);
        QVERIFY(second->isFullScreen());
        QApplication::setActiveWindow(second);
        QVERIFY(QTest::qWaitForWindowActive(second));
        QTest::keyClick(second, Qt::Key_Escape);
        QTRY_VERIFY(!second->isFullScreen());
        toolkit::Window *third = handOver(second, Middle);
        QVERIFY(!third->isFullScreen());
    }

    void aFreshStartForgetsThePlaceAndTheState()
    {
        {
            testing::Harness harness;
            toolkit::Window *first = toolkit::windows().show(Small);
            first->move(10, 10);
            first->setWindowState(Qt::WindowFullScreen);
            QTRY_VERIFY(first->isFullScreen());
        } // every window destroyed, as at the program's end
        testing::Harness harness;
        toolkit::Window *again = toolkit::windows().show(Large);
        QVERIFY(!again->isFullScreen());
        QVERIFY(near(again->frameGeometry().center(), room(again).center()));
    }

private:
    static QRect screenRoom() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

QTEST_MAIN(TestPlacement)

#include "test_placement.moc"
