// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DragDrop.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Fonts.h"
#include "toolkit/Properties.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace toolkit;

namespace {

// A small window: one draggable label, two overlapping drop targets ("lower" made first,
// so "upper" lies above it), a plain label lying on top of "lower", and a label that is
// neither source nor target.
struct Board
{
    Board()
    {
        area.resize(400, 300);
        // Siblings made later lie above earlier ones, so the order of these calls decides what
        // covers what. lower spans x 100 to 199 and y 50 to 169, upper x 150 to 249 and y 80 to
        // 139, so they share x 150 to 199, y 80 to 139. cover lies inside lower and clear of
        // upper. The points the tests aim at depend on these numbers.
        source = label("source", {10, 10, 60, 20});
        lower = label("lower", {100, 50, 100, 120});
        upper = label("upper", {150, 80, 100, 60});
        cover = label("cover", {110, 140, 40, 20});
        plain = label("plain", {10, 200, 60, 20});
        setArrayIndex(lower, 0);
        setArrayIndex(upper, 1);
        dragDrop = new DragDrop(&area);
        dragDrop->setDragSource(source);
        dragDrop->setDropTarget(lower);
        dragDrop->setDropTarget(upper);
    }

    QLabel *label(const char *name, QRect at)
    {
        // The window is the labels' parent and deletes those it still has; a test may delete one
        // sooner, since a destroyed child leaves its parent's list.
        auto *control = new QLabel(QLatin1String(name), &area);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(at);
        return control;
    }

    QPoint global(QPoint inArea) const { return area.mapToGlobal(inArea); }

    QWidget area;
    QLabel *source, *lower, *upper, *cover, *plain;
    DragDrop *dragDrop;
};

// Presses on the source, moves to a point of the window and releases there, as a hand on
// the mouse does: after the press every mouse event goes to the source (the pointer grab),
// unless releaseTo names the widget the release is sent to instead.
void dragTo(QWidget *source, QPoint global, QWidget *releaseTo = nullptr)
{
    QWidget *receiver = releaseTo ? releaseTo : source;
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(5, 5));
    // Each receiver needs the point in its own coordinates: (240, 130) in the window is (230, 120)
    // to the source and (90, 50) to upper.
    QTest::mouseMove(source, source->mapFromGlobal(global));
    QTest::mouseRelease(receiver, Qt::LeftButton, {}, receiver->mapFromGlobal(global));
}

} // namespace

// Each drag test builds its own Board, so registrations and stacking do not carry over to the
// next. Results are read from DragDrop's state and from a spy on its dropped signal. The last
// tests need no Board: they check properties reached by name and the label that shrinks its font.
class TestDragDrop : public QObject
{
    Q_OBJECT

private slots:
    void outlineFollowsThePointerWhileTheSourceStays()
    {
        Board board;
        const QRect home = board.source->geometry();
        QTest::mousePress(board.source, Qt::LeftButton, {}, QPoint(5, 5));
        // The press alone starts the drag, with no distance to travel first, and the outline
        // begins exactly over the source.
        QVERIFY(board.dragDrop->isDragging());
        QCOMPARE(board.dragDrop->outline(), home);

        QTest::mouseMove(board.source, QPoint(45, 65));
        QCOMPARE(board.dragDrop->outline(), home.translated(40, 60));
        // Measured from the press, not added to the last move: (-3, 2) less (5, 5) is (-8, -3).
        // The pointer has left the source here, and the outline still follows.
        QTest::mouseMove(board.source, QPoint(-3, 2));
        QCOMPARE(board.dragDrop->outline(), home.translated(-8, -3));
        QCOMPARE(board.source->geometry(), home);

        // The outline is drawn above every control while it lasts, and goes with the release.
        auto *outline = board.area.findChild<QWidget *>(QStringLiteral("dragOutline"));
        // No test here shows the window, so isVisible() would be false for any child; isHidden()
        // tells the outline's own state.
        QVERIFY(outline && !outline->isHidden());
        // Qt stacks sibling widgets in the order of the children list, the last on top.
        QCOMPARE(board.area.children().last(), outline);
        QTest::mouseRelease(board.source, Qt::LeftButton, {}, QPoint(-3, 2));
        QVERIFY(!board.dragDrop->isDragging());
        QVERIFY(outline->isHidden());
        QCOMPARE(board.dragDrop->outline(), QRect());
        QCOMPARE(board.source->geometry(), home);
    }

    void dropGoesToTheTopmostControlUnderThePointer_data()
    {
        QTest::addColumn<bool>("raiseLower");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("index");
        // Points are in the window's coordinates. (120, 60) lies left of upper and (240, 130)
        // right of lower; (170, 100) lies in both, so there the stacking decides.
        QTest::newRow("lower alone") << false << QPoint(120, 60) << "lower" << 0;
        QTest::newRow("upper alone") << false << QPoint(240, 130) << "upper" << 1;
        QTest::newRow("overlap, upper on top") << false << QPoint(170, 100) << "upper" << 1;
        QTest::newRow("overlap, lower raised") << true << QPoint(170, 100) << "lower" << 0;
    }
    void dropGoesToTheTopmostControlUnderThePointer()
    {
        QFETCH(bool, raiseLower);
        QFETCH(QPoint, at);
        QFETCH(QString, target);
        QFETCH(int, index);
        Board board;
        // Raised after both targets were registered, so the answer has to come from the stacking
        // at the release, not from the order of registration.
        if (raiseLower)
            board.lower->raise();
        QSignalSpy drops(board.dragDrop, &DragDrop::dropped);

        dragTo(board.source, board.global(at));

        QCOMPARE(drops.size(), 1);
        // The signal carries the target, its array index, the source, and the drop point in the
        // target's own coordinates.
        auto *receiver = drops[0][0].value<QWidget *>();
        QCOMPARE(receiver->objectName(), target);
        QCOMPARE(drops[0][1].toInt(), index);
        QCOMPARE(drops[0][2].value<QWidget *>(), board.source);
        // The same window point (170, 100) is (20, 20) in upper, at (150, 80), but (70, 50) in
        // lower, at (100, 50).
        QCOMPARE(drops[0][3].toPoint(), at - receiver->pos());
    }

    void releaseAnywhereElseDropsNothing_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("empty background") << QPoint(350, 250);
        QTest::newRow("plain control") << QPoint(20, 205);
        // This point is inside lower as well, but the topmost control there is cover, which is no
        // target, and the drop is not passed down to what it covers.
        QTest::newRow("plain control lying on a target") << QPoint(120, 145);
        QTest::newRow("the source itself") << QPoint(20, 15);
        QTest::newRow("outside the window") << QPoint(900, 900);
    }
    void releaseAnywhereElseDropsNothing()
    {
        QFETCH(QPoint, at);
        Board board;
        QSignalSpy drops(board.dragDrop, &DragDrop::dropped);
        dragTo(board.source, board.global(at));
        QCOMPARE(drops.size(), 0);
        // A release that drops nothing still has to end the drag and leave the source where it
        // was.
        QVERIFY(!board.dragDrop->isDragging());
        QCOMPARE(board.source->geometry(), QRect(10, 10, 60, 20));
    }

    // Without a pointer grab the release reaches the widget under the pointer; the drop is
    // the same.
    void releaseSentToTheTargetItselfDropsToo()
    {
        Board board;
        QSignalSpy drops(board.dragDrop, &DragDrop::dropped);
        // The press and move go to the source and the release to upper, so the end of a drag has
        // to be noticed on a widget other than the one where it began.
        dragTo(board.source, board.global(QPoint(240, 130)), board.upper);
        QCOMPARE(drops.size(), 1);
        QCOMPARE(drops[0][0].value<QWidget *>(), board.upper);
        QVERIFY(!board.dragDrop->isDragging());
    }

    void onlyALeftPressOnADragSourceStartsADrag()
    {
        Board board;
        QSignalSpy drops(board.dragDrop, &DragDrop::dropped);
        QTest::mousePress(board.source, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!board.dragDrop->isDragging());
        QTest::mouseRelease(board.source, Qt::RightButton, {}, QPoint(5, 5));

        dragTo(board.plain, board.global(QPoint(240, 130)));
        QCOMPARE(drops.size(), 0);

        // Registration can be taken back and given again; the spy counts over the whole test, so
        // the single drop at the end comes from the last drag alone.
        board.dragDrop->setDragSource(board.source, false);
        QVERIFY(!board.dragDrop->isDragSource(board.source));
        dragTo(board.source, board.global(QPoint(240, 130)));
        QCOMPARE(drops.size(), 0);

        board.dragDrop->setDragSource(board.source);
        dragTo(board.source, board.global(QPoint(240, 130)));
        QCOMPARE(drops.size(), 1);
    }

    void aTargetThatNoLongerTakesDropsLetsThemFallThrough()
    {
        Board board;
        QSignalSpy drops(board.dragDrop, &DragDrop::dropped);
        board.dragDrop->setDropTarget(board.upper, false);
        dragTo(board.source, board.global(QPoint(170, 100)));
        QCOMPARE(drops.size(), 0); // upper still covers lower there, and takes nothing
        // (120, 60) is outside upper, so lower is topmost there and takes the drop.
        dragTo(board.source, board.global(QPoint(120, 60)));
        QCOMPARE(drops.size(), 1);
        QCOMPARE(drops[0][0].value<QWidget *>(), board.lower);
    }

    void sourceDestroyedDuringADragDropsNothing()
    {
        Board board;
        QSignalSpy drops(board.dragDrop, &DragDrop::dropped);
        QTest::mousePress(board.source, Qt::LeftButton, {}, QPoint(5, 5));
        // Deleted in the middle of the drag; board.source dangles from here on, so the remaining
        // events go to upper. Upper is a valid target, yet its release must not announce a drop
        // with a source that is gone.
        delete board.source;
        QTest::mouseMove(board.upper, QPoint(10, 10));
        QTest::mouseRelease(board.upper, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(drops.size(), 0);
        QVERIFY(!board.dragDrop->isDragging());
    }

    void captionAndIndexByName()
    {
        QWidget parent;
        auto *label = new QLabel(QStringLiteral("Roma"), &parent);
        auto *button = new QPushButton(QStringLiteral("Esci"), &parent);
        setArrayIndex(label, 4);

        // The namespace is spelled out because this class is a QObject, whose own property() and
        // setProperty() members would otherwise hide the toolkit's functions.
        QCOMPARE(toolkit::property(label, "Caption").toString(), QStringLiteral("Roma"));
        QCOMPARE(toolkit::property(button, "Caption").toString(), QStringLiteral("Esci"));
        QCOMPARE(toolkit::property(label, "Index").toInt(), 4);
        QCOMPARE(arrayIndex(label), 4);
        // A control without an index gives -1 from arrayIndex() but an invalid value when asked by
        // name, as an unknown property does.
        QCOMPARE(arrayIndex(button), -1);
        QVERIFY(!toolkit::property(button, "Index").isValid());
        QVERIFY(!toolkit::property(label, "Nessuna").isValid());

        toolkit::setProperty(label, "Caption", QString());
        QCOMPARE(label->text(), QString());
        toolkit::setProperty(button, "Caption", QStringLiteral("Avvio"));
        QCOMPARE(button->text(), QStringLiteral("Avvio"));
    }

    void fittedLabelShrinksOnlyTextsTooWideForIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("short") << "Lazio" << false;
        QTest::newRow("long") << "Friuli Venezia Giulia" << true;
        QTest::newRow("capital and long name") << "Trieste  Friuli Venezia Giulia" << true;
    }
    void fittedLabelShrinksOnlyTextsTooWideForIt()
    {
        QFETCH(QString, text);
        QFETCH(bool, shrinks);
        FittedLabel label(text);
        label.setFrameShape(QFrame::Box);
        // The box frame takes its share of the 167 pixels, so the text is checked against
        // contentsRect(), not the full width.
        label.setGeometry(0, 0, 167, 25);
        label.setFont(layoutFont(QStringLiteral("Arial"), 14.25));
        const QFont fitted = label.fittedFont();
        // pixelSize() is -1 for a font sized in points, so this comparison means something only
        // while both fonts are sized in pixels.
        QCOMPARE(fitted.pixelSize() < label.font().pixelSize(), shrinks);
        QVERIFY(QFontMetrics(fitted).horizontalAdvance(text) <= label.contentsRect().width());
        // The label makes room by its font alone: the text is neither cut nor elided.
        QCOMPARE(label.text(), text);
    }

    // Qt Test runs this once before the first test, wherever it is declared, so the substitutions
    // are in place before layoutFont() and the text widths are used.
    void initTestCase() { installFontSubstitutions(); }
};

QTEST_MAIN(TestDragDrop)
#include "test_dragdrop.moc"
