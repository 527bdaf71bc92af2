// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's keyboard play: drags by keyboard, arrows to the nearest control, the focus
// ring, the double-click guard, message boxes and menu commands answered by keys.
#include "toolkit/ClickGuard.h"
#include "toolkit/DragDrop.h"
#include "toolkit/Keyboard.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Properties.h"
#include "toolkit/Window.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace toolkit;

namespace {

// Shows the window and waits until it is active, since hasFocus() is true only in the active
// window. A timeout gives just a warning, so the test runs on and its own checks decide. Returns
// the window it was given.
QWidget *shownActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window not active");
    return window;
}

// A board of drags: two sources on the left, four targets in a 2 x 2 grid on the right.
struct DragBoard
{
    // Builds the labels first, then registers them with the DragDrop, and shows the area last:
    // children made before show() appear with their parent. The focus goes to source 0 once the
    // window is active, so a test can send keys at once.
    DragBoard()
    {
        area.resize(400, 300);
        for (int i = 0; i < 2; ++i) {
            // Source 0 lands at (10, 10) and source 1 at (10, 50), both left of the targets.
            sources[i] = label(QStringLiteral("source%1").arg(i), {10, 10 + 40 * i, 60, 20});
            setArrayIndex(sources[i], i);
        }
        // Index order is reading order: 0 and 1 on top, 2 and 3 below. Right from 0 is therefore
        // 1, and down from 1 is 3.
        const QRect at[4] = {{200, 20, 60, 30}, {300, 20, 60, 30}, {200, 120, 60, 30}, {300, 120, 60, 30}};
        for (int i = 0; i < 4; ++i) {
            targets[i] = label(QStringLiteral("target%1").arg(i), at[i]);
            setArrayIndex(targets[i], i);
        }
        dragDrop = new DragDrop(&area);
        for (QLabel *source : sources)
            dragDrop->setDragSource(source);
        for (QLabel *target : targets)
            dragDrop->setDropTarget(target);
        shownActive(&area);
        sources[0]->setFocus(Qt::TabFocusReason);
    }

    // The label is a child of the area, which deletes it; callers keep a plain pointer. Its object
    // name is also its text.
    QLabel *label(const QString &name, QRect at)
    {
        auto *control = new QLabel(name, &area);
        control->setObjectName(name);
        control->setGeometry(at);
        return control;
    }

    // Held by value, so it goes with the board and takes the labels with it. The pointers below
    // own nothing.
    QWidget area;
    QLabel *sources[2];
    QLabel *targets[4];
    DragDrop *dragDrop;
};

// A message box shown for real, answered by one key from the keyboard; what it showed.
struct KeyAnswer
{
    MessageAnswer answer;
    // The button texts, sorted, so they don't depend on the order in which the box lists them.
    QStringList buttons;
    // Stays empty if the box has no default button.
    QString defaultButton;
};

// The key must be arranged before the box opens, because messageBox() returns only with the
// answer. A zero timer fires once the box's event loop runs; its lambda reads the box, then
// presses the key, and fills the local result by reference.
KeyAnswer answerByKey(MessageButtons buttons, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    KeyAnswer seen;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // If the active modal widget is no message box, no key is sent and the lists stay empty.
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons())
            seen.buttons.append(button->text());
        seen.buttons.sort();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        // A button's marked letter works in the active window only.
        if (modifiers != Qt::NoModifier && !QTest::qWaitForWindowActive(box))
            return;
        QTest::keyClick(box, key, modifiers);
    });
    // The & before the R is what makes Alt+R press that button.
    seen.answer = messageBox(QStringLiteral("Vuoi uscire dal programma?"), MessageIcon::Question, buttons,
                             QStringLiteral("Orvessa"), QStringLiteral("&Ripassa"));
    return seen;
}

} // namespace

// Each test slot builds its own widgets, so none relies on what another left behind. A slot ending
// in _data fills the table of rows for the slot of the same name, which then runs once per row.
class TestKeyboardToolkit : public QObject
{
    Q_OBJECT

private slots:
    // Picks up source 1 by key, walks the targets 0, 1, 3, 3, 0, 3 and drops on 3. Then it repeats
    // the drop with the mouse and expects the same signal arguments.
    void keyboardDropGoesThroughTheMouseDropPath()
    {
        DragBoard board;
        QSignalSpy dropped(board.dragDrop, &DragDrop::dropped);
        QTest::keyClick(board.sources[0], Qt::Key_Tab); // on to the second source
        QVERIFY(board.sources[1]->hasFocus());
        QTest::keyClick(board.sources[1], Qt::Key_Space);
        QVERIFY(board.dragDrop->isDragging());
        QCOMPARE(board.dragDrop->keyboardTarget(), board.targets[0]); // reading order begins
        // The outline jumps onto the target, measured in the coordinates of the area that holds
        // both.
        QCOMPARE(board.dragDrop->outline().topLeft(), board.targets[0]->pos());

        QTest::keyClick(board.sources[1], Qt::Key_Right);
        QCOMPARE(board.dragDrop->keyboardTarget(), board.targets[1]);
        QTest::keyClick(board.sources[1], Qt::Key_Down);
        QCOMPARE(board.dragDrop->keyboardTarget(), board.targets[3]);
        QTest::keyClick(board.sources[1], Qt::Key_Down); // nothing further down: it stays
        QCOMPARE(board.dragDrop->keyboardTarget(), board.targets[3]);
        QTest::keyClick(board.sources[1], Qt::Key_Tab); // reading order wraps to the first
        QCOMPARE(board.dragDrop->keyboardTarget(), board.targets[0]);
        QTest::keyClick(board.sources[1], Qt::Key_Backtab);
        QCOMPARE(board.dragDrop->keyboardTarget(), board.targets[3]);
        QVERIFY(board.area.findChild<QWidget *>(QStringLiteral("targetRing"))->isVisible());
        // Moving between targets reports nothing; the signal waits for the key that drops.
        QVERIFY(dropped.isEmpty());

        QTest::keyClick(board.sources[1], Qt::Key_Return);
        QVERIFY(!board.dragDrop->isDragging());
        QVERIFY(!board.area.findChild<QWidget *>(QStringLiteral("targetRing"))->isVisible());
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped[0][0].value<QWidget *>(), board.targets[3]);
        // The index is the one given by setArrayIndex() when the board was built.
        QCOMPARE(dropped[0][1].toInt(), 3);
        QCOMPARE(dropped[0][2].value<QWidget *>(), board.sources[1]);
        // The drop point is in the target's own coordinates: for a 60 x 30 label the centre is
        // (29, 14).
        QCOMPARE(dropped[0][3].toPoint(), board.targets[3]->rect().center());

        // A mouse drag onto the same target delivers the same drop.
        const QPoint over = board.targets[3]->mapToGlobal(board.targets[3]->rect().center());
        // The source gets all three mouse events, so the positions must be local to it. The
        // target's centre is (329, 134) in the area and the source stands at (10, 50), which makes
        // it (319, 84).
        QTest::mousePress(board.sources[1], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(board.sources[1], board.sources[1]->mapFromGlobal(over));
        QTest::mouseRelease(board.sources[1], Qt::LeftButton, {}, board.sources[1]->mapFromGlobal(over));
        QCOMPARE(dropped.size(), 2);
        // Compares the whole argument lists: target, index, source and point alike.
        QCOMPARE(dropped[1], dropped[0]);
    }

    void escapeOrLeavingPutsItBack_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("focus elsewhere") << false;
    }
    // Starts a drag with Enter, ends it either by Escape or by moving the focus to the other
    // source, and checks that no drop was reported and the outline is gone.
    void escapeOrLeavingPutsItBack()
    {
        QFETCH(bool, byEscape);
        DragBoard board;
        QSignalSpy dropped(board.dragDrop, &DragDrop::dropped);
        QTest::keyClick(board.sources[0], Qt::Key_Enter);
        QVERIFY(board.dragDrop->isDragging());
        if (byEscape)
            QTest::keyClick(board.sources[0], Qt::Key_Escape);
        else
            board.sources[1]->setFocus(Qt::MouseFocusReason);
        QVERIFY(!board.dragDrop->isDragging());
        QVERIFY(board.dragDrop->outline().isEmpty());
        QVERIFY(dropped.isEmpty());
        // The next drag starts afresh.
        QWidget *source = byEscape ? board.sources[0] : board.sources[1];
        // The first Space picks up, the second drops on the target chosen at the start. A single
        // signal shows that the abandoned drag added none.
        QTest::keyClick(source, Qt::Key_Space);
        QTest::keyClick(source, Qt::Key_Space);
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped[0][2].value<QWidget *>(), source);
    }

    void aSourceThatIsDoneLeavesTheTabChainAndPassesTheFocusOn()
    {
        DragBoard board;
        QVERIFY(board.sources[0]->hasFocus());
        // Source 0 has the focus at this moment, so withdrawing it must hand the focus to source 1
        // as well as clear its focus policy.
        board.dragDrop->setDragSource(board.sources[0], false);
        QCOMPARE(board.sources[0]->focusPolicy(), Qt::NoFocus);
        QVERIFY(board.sources[1]->hasFocus());
        QTest::keyClick(board.sources[1], Qt::Key_Space);
        QVERIFY(board.dragDrop->isDragging()); // still a source
        // Ends source 1's drag, so that the last check can only see one begun by source 0.
        QTest::keyClick(board.sources[1], Qt::Key_Escape);
        // The key is delivered to source 0 directly, though it no longer has the focus.
        QTest::keyClick(board.sources[0], Qt::Key_Space);
        QVERIFY(!board.dragDrop->isDragging());
    }

    void arrowsGoToTheNearestControlInThatDirection_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected"); // -1: it stays
        // 0 (10,10)   1 (100,14)            2 (300,10)
        //    3 (40,60)         4 (160,100)
        QTest::newRow("right, same row") << 0 << int(Qt::Key_Right) << 1;
        // From 1, control 2 is 200 across and 4 up, while 4 is 60 across and 86 down. Control 4 is
        // closer but outside 45 degrees, so 2 wins.
        QTest::newRow("right, far") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("down, nearer across") << 0 << int(Qt::Key_Down) << 3;
        // 3 is nearer but lies more across than below: 4 lies within 45 degrees of down.
        QTest::newRow("down from the middle, in the beam") << 1 << int(Qt::Key_Down) << 4;
        // All four lie within 45 degrees of left from 2: 4 is the nearest along it.
        QTest::newRow("left, the nearest along in the beam") << 2 << int(Qt::Key_Left) << 4;
        // None lies within 45 degrees below 2: the nearest below it, not the one barely below.
        QTest::newRow("down, nothing in the beam: the nearest below") << 2 << int(Qt::Key_Down) << 4;
        // From 4, control 3 is 120 left and 40 up, and 0 is 150 left and 90 up: both are in the
        // beam and 3 is nearer along it. Control 1, 60 left and 86 up, is outside.
        QTest::newRow("left from below") << 4 << int(Qt::Key_Left) << 3;
        // Only 1 lies within 45 degrees of up: 60 across against 86 up.
        QTest::newRow("up from below") << 4 << int(Qt::Key_Up) << 1;
        QTest::newRow("nothing left") << 0 << int(Qt::Key_Left) << -1;
        // Controls 0 and 2 share the same top, 10, and none stands higher.
        QTest::newRow("nothing up") << 2 << int(Qt::Key_Up) << -1;
    }
    void arrowsGoToTheNearestControlInThatDirection()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, expected);
        QWidget area;
        area.resize(400, 200);
        const QPoint at[5] = {{10, 10}, {100, 14}, {300, 10}, {40, 60}, {160, 100}};
        QList<QWidget *> buttons;
        for (const QPoint &p : at) {
            auto *button = new QPushButton(&area);
            // All buttons are the same size, so the distances between corners in the table are
            // also those between centres.
            button->setGeometry(QRect(p, QSize(16, 16)));
            buttons.append(button);
        }
        KeyboardNavigation navigation(&area, buttons);
        shownActive(&area);
        buttons[from]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(buttons[from], Qt::Key(key));
        // A row with -1 expects the focus to remain on the starting button.
        QVERIFY(buttons[expected < 0 ? from : expected]->hasFocus());
    }

    void tabFollowsReadingOrderAndTheRingShowsOnlyForTheKeyboard()
    {
        QWidget area;
        area.resize(300, 200);
        // Made in an order unlike reading order.
        const QPoint at[4] = {{200, 100}, {10, 12}, {100, 100}, {150, 8}};
        QList<QWidget *> buttons;
        for (const QPoint &p : at) {
            auto *button = new QPushButton(&area);
            button->setGeometry(QRect(p, QSize(16, 16)));
            buttons.append(button);
        }
        KeyboardNavigation navigation(&area, buttons);
        // Sorting by top alone would put (150, 8) before (10, 12). Tops 4 pixels apart count as
        // one row, read from left to right, and the row at 100 follows.
        QCOMPARE(navigation.controls(), (QList<QWidget *>{buttons[1], buttons[3], buttons[2], buttons[0]}));
        shownActive(&area);

        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QVERIFY(buttons[1]->hasFocus());
        QVERIFY(!navigation.ringShown()); // mouse play looks as designed
        QTest::keyClick(buttons[1], Qt::Key_Tab);
        QVERIFY(buttons[3]->hasFocus());
        QVERIFY(navigation.ringShown());
        // The ring surrounds the button, reaching out by its thickness on each side rather than
        // covering it.
        QCOMPARE(navigation.ring()->geometry(),
                 buttons[3]->geometry().adjusted(-Ring::Thickness, -Ring::Thickness, Ring::Thickness, Ring::Thickness));
        // The ring lies over the window, so clicks on it have to go through to what is beneath.
        QVERIFY(navigation.ring()->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTest::keyClick(buttons[3], Qt::Key_Tab);
        QVERIFY(buttons[2]->hasFocus());
        QTest::keyClick(buttons[2], Qt::Key_Backtab);
        QVERIFY(buttons[3]->hasFocus());
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QVERIFY(!navigation.ringShown());
    }

    // Beside other controls, Tab goes on from the last control to the window's next one, and
    // Shift+Tab from the first to the one before: no control is kept out of reach.
    void tabPassesOnAtTheEndsWhenOtherControlsStandBeside()
    {
        QWidget area;
        area.resize(300, 200);
        auto *before = new QPushButton(&area);
        before->setGeometry(250, 150, 16, 16);
        const QPoint at[3] = {{100, 100}, {10, 12}, {150, 8}};
        QList<QWidget *> buttons;
        for (const QPoint &p : at) {
            auto *button = new QPushButton(&area);
            button->setGeometry(QRect(p, QSize(16, 16)));
            buttons.append(button);
        }
        auto *after = new QPushButton(&area);
        after->setGeometry(250, 180, 16, 16);
        KeyboardNavigation navigation(&area, buttons, KeyboardNavigation::Ends::PassOn);
        // In reading order buttons[1] is first and buttons[0] last, so these two calls join the
        // outside controls to the ends of the group.
        QWidget::setTabOrder(before, buttons[1]);
        QWidget::setTabOrder(buttons[0], after);
        shownActive(&area);

        buttons[1]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(buttons[1], Qt::Key_Tab);
        QVERIFY(buttons[2]->hasFocus());
        QTest::keyClick(buttons[2], Qt::Key_Tab);
        QVERIFY(buttons[0]->hasFocus());
        QTest::keyClick(buttons[0], Qt::Key_Tab);
        QVERIFY(after->hasFocus());
        // Back to the first control, to try the other end with Shift+Tab.
        buttons[1]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(buttons[1], Qt::Key_Backtab);
        QVERIFY(before->hasFocus());
    }

    void aSecondClickWithinTheDoubleClickTimeIsIgnored_data()
    {
        QTest::addColumn<int>("gap");        // ms from the first click's release to the second press
        QTest::addColumn<bool>("sameButton");
        QTest::addColumn<int>("clicks");     // clicked() on the first button
        // Read from the application, so the rows on either side of the limit follow the setting in
        // force.
        const int interval = QApplication::doubleClickInterval();
        QTest::newRow("double click") << 80 << true << 1;
        QTest::newRow("just inside") << interval - 1 << true << 1;
        QTest::newRow("later") << interval + 1 << true << 2;
        QTest::newRow("other button") << 80 << false << 1;
    }
    // Sends hand-made mouse events with chosen timestamps, so the gap is exact and no test has to
    // wait. Clicks are counted on both buttons, to show that the guard holds back a repeat on the
    // same button only.
    void aSecondClickWithinTheDoubleClickTimeIsIgnored()
    {
        QFETCH(int, gap);
        QFETCH(bool, sameButton);
        QFETCH(int, clicks);
        QWidget area;
        auto *first = new QPushButton(&area);
        auto *second = new QPushButton(&area);
        first->setGeometry(0, 0, 20, 20);
        second->setGeometry(40, 0, 20, 20);
        ClickGuard guard(&area);
        guard.guard(first);
        guard.guard(second);
        QSignalSpy firstClicks(first, &QPushButton::clicked);
        QSignalSpy secondClicks(second, &QPushButton::clicked);
        area.show();

        // The events the desktop sends for two clicks, the second a double click when close.
        auto send = [](QWidget *to, QEvent::Type type, quint64 time) {
            // On release the button is already up, so the set of held buttons is empty then.
            QMouseEvent event(type, QPointF(5, 5), to->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
            event.setTimestamp(time);
            QApplication::sendEvent(to, &event);
        };
        QWidget *again = sameButton ? first : second;
        send(first, QEvent::MouseButtonPress, 1000);
        send(first, QEvent::MouseButtonRelease, 1060);
        // The gap counts from the first release at 1060: with 80 the second press comes at 1140
        // and the release at 1200.
        send(again, QEvent::MouseButtonPress, quint64(1060 + gap));
        if (gap < QApplication::doubleClickInterval())
            send(again, QEvent::MouseButtonDblClick, quint64(1060 + gap));
        send(again, QEvent::MouseButtonRelease, quint64(1120 + gap));

        QCOMPARE(firstClicks.size(), clicks);
        QCOMPARE(secondClicks.size(), sameButton ? 0 : 1);
        // The whole second click counts once, however many events it took. The other-button row
        // also has one click on the first button, but nothing was ignored there, hence the second
        // condition.
        QCOMPARE(guard.ignored(), clicks == 1 && sameButton ? 1 : 0);
        // Keys are never held back.
        QTest::keyClick(first, Qt::Key_Space);
        // Two Spaces in quick succession both count: 1 click becomes 3, and 2 become 4.
        QTest::keyClick(first, Qt::Key_Space);
        QCOMPARE(firstClicks.size(), clicks + 2);
    }

    // The enums travel as int columns and are cast back in the test.
    void messageBoxesAnswerByKey_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter says yes") << int(MessageButtons::YesNo) << int(Qt::Key_Return) << int(MessageAnswer::Yes);
        QTest::newRow("Escape says no") << int(MessageButtons::YesNo) << int(Qt::Key_Escape) << int(MessageAnswer::No);
        QTest::newRow("Enter on OK") << int(MessageButtons::Ok) << int(Qt::Key_Return) << int(MessageAnswer::Ok);
        // With OK alone, Escape has no other answer to give, so it returns Ok too.
        QTest::newRow("Escape on OK") << int(MessageButtons::Ok) << int(Qt::Key_Escape) << int(MessageAnswer::Ok);
        // "Bravo!" with "Ripassa" beside OK: OK stays the default, Alt+R reviews.
        QTest::newRow("Enter beside Ripassa") << int(MessageButtons::OkOrOther) << int(Qt::Key_Return) << int(MessageAnswer::Ok);
        QTest::newRow("Escape beside Ripassa") << int(MessageButtons::OkOrOther) << int(Qt::Key_Escape) << int(MessageAnswer::Ok);
        QTest::newRow("Alt+R on Ripassa") << int(MessageButtons::OkOrOther) << int(Qt::Key_R) << int(MessageAnswer::Other);
    }
    void messageBoxesAnswerByKey()
    {
        QFETCH(int, buttons);
        QFETCH(int, key);
        QFETCH(int, answer);
        // R is the only key in the table that needs Alt; the others are sent bare.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_R ? Qt::AltModifier : Qt::NoModifier;
        const KeyAnswer seen = answerByKey(MessageButtons(buttons), Qt::Key(key), modifiers);
        QCOMPARE(int(seen.answer), answer);
        QCOMPARE(seen.buttons.size(), MessageButtons(buttons) == MessageButtons::Ok ? 1 : 2);
        // The text may carry an & for its marked letter, which is removed before comparing.
        if (MessageButtons(buttons) == MessageButtons::OkOrOther)
            QCOMPARE(QString(seen.defaultButton).remove(QLatin1Char('&')), QStringLiteral("OK"));
    }

    void menuCommandsAnswerAltAndTheirFirstLetterAndKeepTheirCaptions()
    {
        Window window(QStringLiteral("Finestra"));
        QAction *reset = window.addMenuCommand(QStringLiteral("MenuAzzera"), QStringLiteral("Azzera conteggio          "));
        QAction *leave = window.addMenuCommand(QStringLiteral("mnuEsci"), QStringLiteral("Esci"));
        // The trailing spaces survive and no & is added, although the letter works with Alt.
        QCOMPARE(reset->text(), QStringLiteral("Azzera conteggio          "));
        QCOMPARE(leave->text(), QStringLiteral("Esci"));
        QSignalSpy resets(reset, &QAction::triggered);
        QSignalSpy leaves(leave, &QAction::triggered);
        shownActive(&window);
        QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
        QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
        // Sent twice to show that the command answers again after its first use.
        QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(leaves.size(), 1);
        QCOMPARE(resets.size(), 2);
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the slots.
QTEST_MAIN(TestKeyboardToolkit)
#include "test_keyboard_toolkit.moc"
