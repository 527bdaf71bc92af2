// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise and the puzzle played by a finger on a touch screen, as a class plays them on
// its board: a tap answers once (two quick taps too), a finger drags the region's picture and
// the names, and the puzzle swaps its pieces by taps. The windows take no touch of their own:
// Qt turns each touch into the mouse events the windows already answer.
#include "../common/TestSupport.h"
#include "WindowDriver.h"

#include "Modulo1.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormColora.h"
#include "forms/FormOrvessa3.h"
#include "forms/FormOrvessa5.h"
#include "forms/FormPuzzle.h"
#include "forms/Forms.h"
#include "toolkit/FittedLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <component/Control.h>

using testing::Harness;
using toolkit::windows;

namespace {

QPointingDevice *finger()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

int regionNamed(const QString &text)
{
    for (int i = 0; i < 20; ++i)
        if (text == Modulo1::Regioni[i] || text == Modulo1::Capoluoghi[i])
            return i;
    return -1;
}

// A finger put down on the control and lifted at once.
void tap(QWidget *control, QPoint at)
{
    QWidget *window = control->window();
    const QPoint point = control->mapTo(window, at);
    QTest::touchEvent(window, finger()).press(0, point, window);
    QTest::touchEvent(window, finger()).release(0, point, window);
}

void tap(QWidget *control)
{
    tap(control, control->rect().center());
}

// A finger put down on source, drawn in a few steps to the middle of target and lifted there.
void fingerDrag(QWidget *source, QWidget *target)
{
    QWidget *window = source->window();
    const QPoint from = source->mapTo(window, QPoint(3, 3));
    const QPoint to = target->mapTo(window, target->rect().center());
    QTest::touchEvent(window, finger()).press(0, from, window);
    constexpr int Steps = 6;
    for (int step = 1; step <= Steps; ++step)
        QTest::touchEvent(window, finger()).move(0, from + (to - from) * step / Steps, window);
    QTest::touchEvent(window, finger()).release(0, to, window);
}

} // namespace

class TestTouch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerForms(); }

    void aTapOnASquareAnswersOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Colora le regioni") << "FormOrvessa2";
        QTest::newRow("Capoluoghi di regione") << "FormOrvessa4";
    }
    void aTapOnASquareAnswersOnce()
    {
        QFETCH(QString, window);
        Harness harness;
        auto *form = qobject_cast<FormColora *>(windows().show(window));
        QVERIFY(testing::activate(form));
        const int first = regionNamed(form->Label3->text());
        tap(form->Command1[(first + 1) % 20]);
        QCOMPARE(Modulo1::NumeroErrati, qint16(1));
        QCOMPARE(Modulo1::NumeroEsatti, qint16(0));
        tap(form->Command1[first]);
        QCOMPARE(Modulo1::NumeroEsatti, qint16(1));
        QCOMPARE(harness.sounds.played.size(), 2);
        // Two quick taps on the right square are one right answer, as a double click is.
        const int second = regionNamed(form->Label3->text());
        tap(form->Command1[second]);
        tap(form->Command1[second]);
        QCOMPARE(Modulo1::NumeroEsatti, qint16(2));
        QCOMPARE(Modulo1::NumeroErrati, qint16(1));
        QCOMPARE(harness.sounds.played.size(), 3);
        QCOMPARE(form->frame->EtichettaErrati->text().trimmed(), QStringLiteral("1"));
    }

    void aFingerRebuildsTheMap()
    {
        Harness harness(777);
        auto *form = qobject_cast<FormOrvessa3 *>(windows().show(QStringLiteral("FormOrvessa3")));
        QVERIFY(testing::activate(form));
        const int first = regionNamed(form->Label3->text());
        QVERIFY(first >= 0);
        fingerDrag(form->Image2, form->Image1[(first + 3) % 20]);
        QCOMPARE(Modulo1::NumeroErrati, qint16(1));
        fingerDrag(form->Image2, form->Image1[first]);
        QCOMPARE(Modulo1::NumeroEsatti, qint16(1));
        QVERIFY(!form->Image1[first]->pixmap().isNull()); // the region stands in its place
        QVERIFY(regionNamed(form->Label3->text()) != first);
        QCOMPARE(harness.sounds.played.size(), 2);
    }

    void aFingerMatchesTheNames()
    {
        Harness harness(99);
        auto *form = qobject_cast<FormOrvessa5 *>(windows().show(QStringLiteral("FormOrvessa5")));
        QVERIFY(testing::activate(form));
        fingerDrag(form->Label3[0], form->Label4[1]);
        QCOMPARE(Modulo1::NumeroErrati, qint16(1));
        for (int i = 0; i < 7; ++i)
            fingerDrag(form->Label3[i], form->Label4[i]);
        QCOMPARE(Modulo1::NumeroEsatti, qint16(7));
        QCOMPARE(Modulo1::NumeroErrati, qint16(1));
    }

    void thePuzzleSwapsAndSlidesByTaps()
    {
        Harness harness;
        auto *form = qobject_cast<FormPuzzle *>(windows().show(QStringLiteral("FormPuzzle")));
        QVERIFY(form && form->GiocoPuzzle1);
        QVERIFY(testing::activate(form));
        QWidget *puzzle = form->GiocoPuzzle1->widget();
        const QImage start = puzzle->grab().toImage();
        // A tap picks a piece, a tap on another swaps them; the same two taps swap them back.
        tap(puzzle, QPoint(20, 20));
        QVERIFY(puzzle->grab().toImage() != start); // the picked piece shows it
        tap(puzzle, QPoint(200, 300));
        const QImage swapped = puzzle->grab().toImage();
        QVERIFY(swapped != start);
        tap(puzzle, QPoint(20, 20));
        tap(puzzle, QPoint(200, 300));
        QCOMPARE(puzzle->grab().toImage(), start);
        // The options answer a tap too; sliding, a tap on a piece beside the empty place
        // slides it there.
        tap(form->Option2[1], QPoint(6, 6));
        QVERIFY(form->Option2[1]->isChecked());
        const QImage before = puzzle->grab().toImage();
        bool slid = false;
        for (int row = 0; row < 6 && !slid; ++row) {
            for (int column = 0; column < 6 && !slid; ++column) {
                tap(puzzle, QPoint(puzzle->width() * (2 * column + 1) / 12, puzzle->height() * (2 * row + 1) / 12));
                slid = puzzle->grab().toImage() != before;
            }
        }
        QVERIFY(slid);
    }
};

QTEST_MAIN(TestTouch)

#include "test_touch.moc"
