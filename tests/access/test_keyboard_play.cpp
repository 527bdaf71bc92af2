// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise played to the end by keys alone, and the same play by mouse with the same
// seed: the same counts, faces, sounds, painted maps and sets.
#include "../common/TestSupport.h"
#include "WindowDriver.h"

#include "Modulo1.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormColora.h"
#include "forms/FormOrvessa1.h"
#include "forms/FormOrvessa3.h"
#include "forms/FormOrvessa5.h"
#include "forms/FormPuzzle.h"
#include "forms/Forms.h"
#include "toolkit/DragDrop.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Keyboard.h"

#include <QAccessible>
#include <QAction>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <functional>

using testing::Harness;
using testing::press;
using testing::tabTo;
using toolkit::windows;

namespace {

// Who plays: the value doubles as an index into byHand and mouseEvents in the tests that play both
// ways, so Keys must stay 0 and Mouse 1.
enum class Hand { Keys, Mouse };

// Looks a question's text up among regions and capitals together, since some exercises ask by
// region and others by capital. Both tables share one index, so the result names the button or
// place to answer with whichever was asked.
int regionNamed(const QString &text)
{
    for (int i = 0; i < 20; ++i)
        if (text == Modulo1::Regioni[i] || text == Modulo1::Capoluoghi[i])
            return i;
    // No region or capital has this text. A caller that indexes an array with the result has to
    // rule this out first.
    return -1;
}

// What the child sees after an answer.
QString seen(const ExerciseFrame *frame, const QString &question)
{
    // The labels' texts and the counter behind them are both recorded, so a label that lags behind
    // the count shows up as a difference. isVisibleTo asks whether the icon would show with its
    // window, so the result does not depend on the window itself being on screen.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(frame->EtichettaEsatti->text(), frame->EtichettaErrati->text())
        .arg(frame->ComandoIconaSi->isVisibleTo(frame->ComandoIconaSi->window()) ? "si" : "no")
        .arg(Modulo1::NumeroEsatti)
        .arg(question);
}

// A fingerprint of the picture's pixels, so two painted maps can be compared after their windows
// are gone.
QByteArray digest(const QImage &image)
{
    // One fixed format first: equal pictures stored in different formats would otherwise give
    // different bytes. At four bytes a pixel the rows have no padding, whose content could differ.
    // The view below does not own the pixels, so this image has to live until the hash is made.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(QByteArrayView(rgb.constBits(), rgb.sizeInBytes()), QCryptographicHash::Sha1);
}

// Drags source onto the centre of target with the mouse.
void mouseDrag(QWidget *source, QWidget *target)
{
    // Kept in screen coordinates because the two widgets may have different parents; each event
    // then gets it translated into source's own.
    const QPoint over = target->mapToGlobal(target->rect().center());
    // The press, the move and the release all go to source, though the last two lie over target: a
    // widget on which a button was pressed keeps the mouse until it is released.
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(source, source->mapFromGlobal(over));
    QTest::mouseRelease(source, Qt::LeftButton, {}, source->mapFromGlobal(over));
}

// Drags source onto target by keys: focus, pick up, go round the targets, put down.
bool keyDrag(toolkit::DragDrop *dragDrop, QWidget *source, QWidget *target)
{
    // The widget must have the focus before Space, as press sends keys to whatever has it. On
    // failure the warning names where the focus ended, and the caller's QVERIFY turns the false
    // into a test failure.
    if (!tabTo(source)) {
        qWarning() << "not reached" << source << QApplication::focusWidget();
        return false;
    }
    press(Qt::Key_Space);
    // At most 30 steps, more than the 20 places of the largest exercise dragged this way, so a
    // target that is never offered ends the loop instead of hanging the test.
    for (int n = 0; n < 30 && dragDrop->keyboardTarget() != target; ++n)
        press(Qt::Key_Tab);
    // The loop ends either on the target or with its steps used up; only this tells which. Putting
    // down on another place would count as an answer the test did not mean to give.
    if (dragDrop->keyboardTarget() != target) {
        qWarning() << "no target" << target << dragDrop->keyboardTarget();
        return false;
    }
    press(Qt::Key_Return);
    // True says only that the keys put source down on target, not that the answer was right: wrong
    // drops are made through here too.
    return true;
}

// What one play leaves behind, to be compared field by field with the same play by the other hand.
// A test fills only the fields it compares; the map, for one, is taken only by playColour.
struct Record
{
    QStringList steps;
    QStringList sounds;
    QStringList messages;
    QByteArray map;
    QStringList openAfter;
};

// Plays one colouring window through its 20 questions, with four wrong answers on the way. The
// seed is the same for either hand, so the questions come in the same order and two records can be
// compared step by step. mouseEvents receives what the watch counted over the whole application.
Record playColour(const QString &name, Hand hand, int &mouseEvents)
{
    Record record;
    Harness harness(4242);
    testing::MouseWatch watch;
    auto *form = qobject_cast<FormColora *>(windows().show(name));
    testing::activate(form);
    const QImage blank = form->surface->image();
    for (int question = 0; question < 20; ++question) {
        // Read anew for each question, as a right answer brings the next one.
        const int right = regionNamed(form->Label3->text());
        auto answer = [&](int i) {
            if (hand == Hand::Keys) {
                if (!tabTo(form->Command1[i]))
                    qWarning("button %d not reached by Tab", i);
                // Return on even questions and Space on odd ones, so that both keys are tried as
                // the way to press a button.
                press(question % 2 ? Qt::Key_Space : Qt::Key_Return);
            } else {
                QTest::mouseClick(form->Command1[i], Qt::LeftButton);
            }
        };
        // Questions 2, 7, 12 and 17 are first answered wrongly: four errors. Adding 7 modulo 20
        // can never give the right button back; for 15 it gives 2. The question stays until it is
        // answered rightly, so the right answer below still fits it.
        if (question % 5 == 2) {
            answer((right + 7) % 20);
            record.steps << seen(form->frame, form->Label3->text());
        }
        // Taken before the last right answer, because that one ends the exercise and the form
        // cannot be counted on afterwards. What the last answer itself paints is therefore not
        // compared.
        if (question == 19)
            record.map = digest(form->surface->image());
        answer(right);
        // No look at the form after the last answer, for the same reason; the final counts come
        // from Modulo1 instead.
        if (question < 19)
            record.steps << seen(form->frame, form->Label3->text());
    }
    record.steps << QString::number(Modulo1::NumeroEsatti) + QLatin1Char('/') + QString::number(Modulo1::NumeroErrati);
    Q_UNUSED(blank);
    // Copied out here because the harness goes when this function returns.
    record.sounds = harness.sounds.played;
    for (const auto &message : harness.messages)
        record.messages << message.text;
    record.openAfter = windows().openWindows();
    mouseEvents = watch.seen;
    return record;
}

} // namespace

// Each test makes its own Harness, so sounds, messages and prepared answers start fresh. The tests
// that compare the two hands play the same seed twice and ask for equal records; the others follow
// the focus, or send events, one by one.
class TestKeyboardPlay : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test: the windows are asked for by name, and the names must be
    // registered by then.
    void initTestCase() { registerForms(); }

    // Goes from the start window to the menu, into an exercise and back to the menu. After each
    // change of window the new one is looked up by name and activated, since keys go to the widget
    // that has the focus in the active window.
    void startAndMenuByKeys()
    {
        Harness harness;
        testing::MouseWatch watch;
        Modulo1::Main();
        QWidget *start = windows().find(QStringLiteral("FormAvvio"));
        QVERIFY(testing::activate(start));
        press(Qt::Key_Return); // Enter starts
        // Asked by name again rather than through the start pointer, which may not outlive the
        // window.
        QVERIFY(!windows().find(QStringLiteral("FormAvvio")));
        QWidget *menu = windows().find(QStringLiteral("FormMenu"));
        QVERIFY(menu);
        QVERIFY(testing::activate(menu));
        // Tab order as designed: "Esci" holds the focus, then the exercises top to bottom.
        QStringList order{QApplication::focusWidget()->objectName()};
        // Five Tabs and the widget focused at first make the six names compared below. The order
        // is not that of the numbers: Command4 comes second.
        for (int n = 0; n < 5; ++n) {
            press(Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"Command1", "Command4", "Command2", "Command3", "Command5", "Command6"}));
        press(Qt::Key_Tab); // the part of the map chosen, the whole map
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ParteTutta"));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab); // round to "Esci" and to "Impara i nomi delle regioni"
        // Command4 has the focus here: from ParteTutta the first Tab went to Command1, the second
        // to Command4.
        press(Qt::Key_Space);
        QVERIFY(windows().find(QStringLiteral("FormOrvessa1")));

        // Alt+E asks to go back; Escape in the real box is tested with the toolkit, here
        // the answers are given.
        QWidget *exercise = windows().find(QStringLiteral("FormOrvessa1"));
        QVERIFY(testing::activate(exercise));
        // Used up in order: the first Alt+E is answered No and the exercise stays open, the second
        // Yes and the menu is back. Two messages at the end show that the question was asked both
        // times.
        harness.answers = {toolkit::MessageAnswer::No, toolkit::MessageAnswer::Yes};
        press(Qt::Key_E, Qt::AltModifier);
        QVERIFY(windows().find(QStringLiteral("FormOrvessa1")));
        press(Qt::Key_E, Qt::AltModifier);
        QVERIFY(!windows().find(QStringLiteral("FormOrvessa1")));
        QVERIFY(windows().find(QStringLiteral("FormMenu")));
        QCOMPARE(harness.messages.size(), 2);
        QCOMPARE(watch.seen, 0);
    }

    // The region names are radio buttons: Space checks the focused one, and an arrow moves the
    // focus and checks in one step. Each check must paint its region on the map and clear the one
    // before.
    void namesFollowTheArrowsAndSpace()
    {
        Harness harness;
        testing::MouseWatch watch;
        auto *form = qobject_cast<FormOrvessa1 *>(windows().show(QStringLiteral("FormOrvessa1")));
        QVERIFY(testing::activate(form));
        QVERIFY(form->Option1[0]->hasFocus());
        // A region counts as painted when the pixel at its own point is not white, whatever colour
        // it was given.
        auto painted = [&](int i) {
            return form->surface->pixelColour(QPoint(Modulo1::PuntiRegione[i][1], Modulo1::PuntiRegione[i][2]))
                   != QColor(Qt::white);
        };
        // Having the focus is not yet a choice: nothing is painted until a key checks the option.
        QVERIFY(!painted(0));
        press(Qt::Key_Space);
        QVERIFY(form->Option1[0]->isChecked());
        QVERIFY(painted(0));
        press(Qt::Key_Down);
        QVERIFY(form->Option1[1]->isChecked());
        QVERIFY(painted(1));
        QVERIFY(!painted(0)); // the region chosen before is white again
        press(Qt::Key_Up);
        QVERIFY(form->Option1[0]->isChecked() && painted(0) && !painted(1));
        QCOMPARE(watch.seen, 0);
    }

    // Over the real places of each window: every arrow lands within 45 degrees of its
    // direction whenever a place lies there, on a place no other in that beam beats by being
    // both nearer along and nearer across; only with none in the beam does it take one in the
    // half-plane; with none there it stays. And every place reaches every other by arrows.
    void arrowsGoWhereTheyPoint_data()
    {
        // The second column picks the set of places within the window and must match the words the
        // test compares with. FormOrvessa5 comes twice, once for its names, moved among by real
        // keys, and once for its boxes, where a held name would go.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("places");
        QTest::newRow("Colora le regioni, squares") << "FormOrvessa2" << "squares";
        QTest::newRow("Capoluoghi di regione, squares") << "FormOrvessa4" << "squares";
        QTest::newRow("Ricostruisci l'Orvessa, drop places") << "FormOrvessa3" << "drop places";
        QTest::newRow("Abbina capoluoghi e regioni, names") << "FormOrvessa5" << "names";
        QTest::newRow("Abbina capoluoghi e regioni, boxes") << "FormOrvessa5" << "boxes";
    }
    // Takes the visible places of one window, tries the four arrows from each, and checks where
    // each arrow lands against the geometry. The landings are also kept as a graph, which the
    // second half walks to see that no place is cut off.
    void arrowsGoWhereTheyPoint()
    {
        QFETCH(QString, window);
        QFETCH(QString, places);
        Harness harness;
        toolkit::Window *form = windows().show(window);
        QVERIFY(testing::activate(form));
        QList<QWidget *> at;
        // The squares and the names move by real keys; a drop place is where the held
        // region goes next, which the drag asks of the same rule.
        bool byKeys = true;
        if (auto *colour = qobject_cast<FormColora *>(form); colour && places == "squares")
            at = QList<QWidget *>(std::begin(colour->Command1), std::end(colour->Command1));
        if (auto *rebuild = qobject_cast<FormOrvessa3 *>(form); rebuild && places == "drop places") {
            at = QList<QWidget *>(std::begin(rebuild->Image1), std::end(rebuild->Image1));
            byKeys = false;
        }
        if (auto *match = qobject_cast<FormOrvessa5 *>(form)) {
            if (places == "names")
                at = QList<QWidget *>(std::begin(match->Label3), std::end(match->Label3));
            else
                at = QList<QWidget *>(std::begin(match->Label4), std::end(match->Label4));
            byKeys = places == "names";
        }
        // A hidden place cannot take the focus or a drop, so it must not count as one an arrow
        // should have reached.
        at.removeIf([](const QWidget *place) { return !place->isVisible(); });
        // Seven is the size of the smallest set, the names or the boxes of the matching window.
        // Without this an empty list would pass every check below.
        QVERIFY(at.size() >= 7);

        // In the form's coordinates, so that places with different parents can be compared.
        const auto centre = [form](const QWidget *place) {
            return place->mapTo(form, place->rect().center());
        };
        // Where the arrow leads from a place; the place itself when the arrow leads nowhere. Both
        // ways of asking give the same kind of answer, so the checks below need not know which was
        // used.
        const auto move = [&](QWidget *from, int key) -> QWidget * {
            if (!byKeys) {
                // The place left is taken out of the candidates, or the rule might be offered the
                // very place it starts from.
                QList<QWidget *> others = at;
                others.removeAll(from);
                QWidget *to = toolkit::nearestInDirection(QRect(from->mapTo(form, QPoint(0, 0)), from->size()),
                                                          others, key, form);
                return to ? to : from;
            }
            // The focus is set directly: the walk by arrows is what is tested here, not how Tab
            // gets there.
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(from, Qt::Key(key));
            return QApplication::focusWidget();
        };

        // Gathered instead of failing at the first, so one run shows each arrow that goes astray.
        QStringList faults;
        QHash<QWidget *, QList<QWidget *>> reach;
        const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        for (QWidget *from : std::as_const(at)) {
            for (int key : keys) {
                // Distance along the key's direction and across it, to each place.
                const auto measure = [&](const QWidget *place) {
                    // From the centre left to the other one, with y growing downwards, hence the
                    // minus for Up. From (100,100) to (160,140) this is (60,40): for Right 60
                    // along and 40 across, for Down 40 along and 60 across, for Left 60 behind.
                    const QPoint d = centre(place) - centre(from);
                    switch (key) {
                    case Qt::Key_Left: return QPoint(-d.x(), std::abs(d.y()));
                    case Qt::Key_Right: return QPoint(d.x(), std::abs(d.y()));
                    case Qt::Key_Up: return QPoint(-d.y(), std::abs(d.x()));
                    default: return QPoint(d.y(), std::abs(d.x()));
                    }
                };
                const auto inBeam = [&](const QWidget *place) {
                    const QPoint m = measure(place);
                    // Ahead, and no further across than along: the 45 degrees to either side,
                    // edges included. In the example above the place is in the beam for Right (40
                    // <= 60), but for Down only in the half-plane (60 > 40).
                    return m.x() > 0 && m.y() <= m.x();
                };
                // What the arrow could have reached, worked out from the geometry alone before
                // judging where it went. A place in the beam is always in the half-plane too, so
                // beam implies half.
                bool beam = false, half = false;
                for (const QWidget *other : std::as_const(at)) {
                    if (other == from)
                        continue;
                    beam = beam || inBeam(other);
                    half = half || measure(other).x() > 0;
                }
                QWidget *to = move(from, key);
                const QString step = QStringLiteral("%1 from (%2,%3)")
                                         .arg(QKeySequence(key).toString())
                                         .arg(centre(from).x())
                                         .arg(centre(from).y());
                if (!at.contains(to)) {
                    faults << step + QStringLiteral(": left the places");
                    // The remaining checks and the graph make sense only for a landing among the
                    // places.
                    continue;
                }
                if (!half && to != from)
                    faults << step + QStringLiteral(": moved with no place that way");
                if (half && to == from)
                    faults << step + QStringLiteral(": stayed");
                if (beam && !inBeam(to))
                    faults << step + QStringLiteral(": went sideways");
                if (beam && inBeam(to)) {
                    for (const QWidget *other : std::as_const(at)) {
                        const QPoint o = measure(other), t = measure(to);
                        // Only a place nearer in both measures is a fault. With the landing at 50
                        // along and 10 across, one at 30 and 5 was passed wrongly; one at 30 and
                        // 20 was not, being further across.
                        if (other != from && inBeam(other) && o.x() < t.x() && o.y() < t.y())
                            faults << step + QStringLiteral(": passed a nearer place");
                    }
                }
                if (half && !beam && measure(to).x() <= 0)
                    faults << step + QStringLiteral(": went back");
                // An arrow that stayed adds the place to its own list, which is harmless: the walk
                // below has already seen it.
                reach[from].append(to);
            }
        }
        // A breadth-first walk from each place in turn. One start would not do: an arrow from one
        // place to another does not promise that any arrow leads back.
        for (QWidget *start : std::as_const(at)) {
            QSet<QWidget *> seen{start};
            QList<QWidget *> next{start};
            while (!next.isEmpty()) {
                for (QWidget *to : reach.value(next.takeFirst()))
                    if (!seen.contains(to)) {
                        seen.insert(to);
                        next.append(to);
                    }
            }
            if (seen.size() != at.size())
                faults << QStringLiteral("from (%1,%2) only %3 of %4 places reached")
                              .arg(centre(start).x()).arg(centre(start).y()).arg(seen.size()).arg(at.size());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void colouringByKeysPlaysAsByMouse_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Colora le regioni") << "FormOrvessa2";
        QTest::newRow("Capoluoghi di regione") << "FormOrvessa4";
    }
    // One play by keys and one by mouse, compared whole. The absolute numbers are checked on the
    // keys' record only; equality carries them over to the mouse's.
    void colouringByKeysPlaysAsByMouse()
    {
        QFETCH(QString, window);
        // Neither value a play can give: a count that was never filled in fails both checks below.
        int keyMouseEvents = -1, mouseMouseEvents = -1;
        const Record keys = playColour(window, Hand::Keys, keyMouseEvents);
        const Record mouse = playColour(window, Hand::Mouse, mouseMouseEvents);
        QCOMPARE(keyMouseEvents, 0);
        // Shows that the watch does count mouse events; otherwise the 0 for the keys would prove
        // nothing.
        QVERIFY(mouseMouseEvents > 0);
        QCOMPARE(keys.steps.last(), QStringLiteral("20/4"));
        QCOMPARE(keys.steps, mouse.steps);
        // One sound for each answer: 20 right and 4 wrong.
        QCOMPARE(keys.sounds.size(), 24);
        QCOMPARE(keys.sounds, mouse.sounds);
        QCOMPARE(keys.map, mouse.map);
        // "Bravo!" reviews the four questions answered wrongly once, alike by keys and mouse.
        QCOMPARE(keys.messages.size(), 1);
        QVERIFY(keys.messages[0].startsWith(QStringLiteral("Bravo!\n\nDa ripassare:\n")));
        QCOMPARE(keys.messages[0].count(QStringLiteral(": 1 errore")), 4);
        QCOMPARE(keys.messages, mouse.messages);
        // The finished exercise has closed itself and opened the puzzle, with no other window
        // left.
        QCOMPARE(keys.openAfter, QStringList{QStringLiteral("FormPuzzle")});
        QCOMPARE(keys.openAfter, mouse.openAfter);
    }

    // The same comparison for the window where a held region is dropped on its place on the map.
    // Both plays run in one loop, keys first, each with a new harness of the same seed.
    void rebuildByKeysPlaysAsByMouse()
    {
        Record byHand[2];
        int mouseEvents[2] = {-1, -1};
        for (Hand hand : {Hand::Keys, Hand::Mouse}) {
            Record &record = byHand[int(hand)];
            Harness harness(777);
            testing::MouseWatch watch;
            auto *form = qobject_cast<FormOrvessa3 *>(windows().show(QStringLiteral("FormOrvessa3")));
            QVERIFY(testing::activate(form));
            for (int question = 0; question < 20; ++question) {
                const int right = regionNamed(form->Label3->text());
                // Checked before use, as the number indexes Image1 below.
                QVERIFY(right >= 0);
                // A failed QVERIFY in here leaves only the lambda: the test is marked as failed,
                // but the play goes on.
                auto drop = [&](int k) {
                    if (hand == Hand::Keys)
                        QVERIFY(keyDrag(form->dragDrop, form->Image2, form->Image1[k]));
                    else
                        mouseDrag(form->Image2, form->Image1[k]);
                };
                // Questions 1, 7, 13 and 19 get a wrong drop first: four errors again. The last
                // question is among them, and its wrong drop can still be recorded because only
                // the right one ends the exercise.
                if (question % 6 == 1) {
                    drop((right + 3) % 20);
                    record.steps << seen(form->frame, form->Label3->text());
                }
                drop(right);
                // Besides what the child sees, whether the place just filled holds a picture. The
                // value is not judged on its own, only compared between keys and mouse.
                if (question < 19)
                    record.steps << seen(form->frame, form->Label3->text())
                                 << QString::number(form->Image1[right]->pixmap().isNull());
            }
            record.steps << QString::number(Modulo1::NumeroEsatti) + QLatin1Char('/') + QString::number(Modulo1::NumeroErrati);
            record.sounds = harness.sounds.played;
            for (const auto &message : harness.messages)
                record.messages << message.text;
            record.openAfter = windows().openWindows();
            mouseEvents[int(hand)] = watch.seen;
        }
        QCOMPARE(mouseEvents[0], 0);
        QCOMPARE(byHand[0].steps.last(), QStringLiteral("20/4"));
        QCOMPARE(byHand[0].steps, byHand[1].steps);
        QCOMPARE(byHand[0].sounds, byHand[1].sounds);
        QCOMPARE(byHand[0].messages.size(), 1);
        QVERIFY(byHand[0].messages[0].startsWith(QStringLiteral("Bravo!\n\nDa ripassare:\n")));
        QCOMPARE(byHand[0].messages[0].count(QStringLiteral(": 1 errore")), 4);
        QCOMPARE(byHand[0].messages, byHand[1].messages);
        QCOMPARE(byHand[0].openAfter, QStringList{QStringLiteral("FormPuzzle")});
    }

    // Two sets of seven names are matched to their boxes, by keys and then by mouse. The name and
    // the box with the same number belong together, so drop(i) is the right answer and any other
    // box a wrong one.
    void matchingByKeysPlaysAsByMouse()
    {
        Record byHand[2];
        int mouseEvents[2] = {-1, -1};
        for (Hand hand : {Hand::Keys, Hand::Mouse}) {
            Record &record = byHand[int(hand)];
            Harness harness(99);
            testing::MouseWatch watch;
            auto *form = qobject_cast<FormOrvessa5 *>(windows().show(QStringLiteral("FormOrvessa5")));
            QVERIFY(testing::activate(form));
            for (int set = 0; set < 2; ++set) {
                // The names are read at the start of each set, so both the choice and the order
                // dealt must be equal for the two hands.
                QStringList dealt;
                for (QLabel *name : form->Label3)
                    dealt << name->text();
                record.steps << dealt.join(QLatin1Char(','));
                for (int i = 0; i < 7; ++i) {
                    auto drop = [&](int target) {
                        if (hand == Hand::Keys)
                            QVERIFY(keyDrag(form->dragDrop, form->Label3[i], form->Label4[target]));
                        else
                            mouseDrag(form->Label3[i], form->Label4[target]);
                    };
                    // Once in each set the third name goes to the fourth box first (2 + 1 = 3).
                    // The window's background colour is recorded with that answer, in the place
                    // where the other exercises record their question.
                    if (i == 2) {
                        drop((i + 1) % 7);
                        record.steps << seen(form->frame, form->backgroundColour().name());
                    }
                    drop(i);
                    record.steps << seen(form->frame, form->Label4[i]->text());
                }
            }
            record.sounds = harness.sounds.played;
            mouseEvents[int(hand)] = watch.seen;
            // Two sets of 7 right answers and 1 wrong one each. Checked inside the loop because
            // the counters belong to the program, not to the window, and each play has to reach
            // these numbers by itself. The casts are there because QCOMPARE wants the same type on
            // both sides.
            QCOMPARE(Modulo1::NumeroEsatti, qint16(14));
            QCOMPARE(Modulo1::NumeroErrati, qint16(2));
        }
        QCOMPARE(mouseEvents[0], 0);
        QCOMPARE(byHand[0].steps, byHand[1].steps);
        QCOMPARE(byHand[0].sounds, byHand[1].sounds);
        QVERIFY(byHand[0].steps[0] != byHand[0].steps[10]); // a new set was dealt
    }

    // Follows the focus through the two groups of options into the puzzle control and round again.
    // The group left with a new choice must be entered again at that choice, not at its first
    // option.
    void thePuzzleWindowByKeys()
    {
        Harness harness;
        testing::MouseWatch watch;
        auto *form = qobject_cast<FormPuzzle *>(windows().show(QStringLiteral("FormPuzzle")));
        QVERIFY(form && form->GiocoPuzzle1);
        QVERIFY(testing::activate(form));
        QWidget *puzzle = form->findChild<QWidget *>(QStringLiteral("GiocoPuzzle1"));
        // Each group of options is one stop of Tab, at its checked option. The window opens on
        // its first stop, the checked size "Medio"; Tab goes on to "scambiare", then into the
        // puzzle.
        QCOMPARE(QApplication::focusWidget(), form->Option1[1]);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Option2[0]);
        // The arrow keys choose another option of the group, which becomes the group's stop.
        press(Qt::Key_Down);
        QVERIFY(form->Option2[1]->isChecked());
        QCOMPARE(QApplication::focusWidget(), form->Option2[1]);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->Option1[1]);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Option2[1]);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), puzzle); // the focus goes on into the control
        // The tiles are not widgets the focus could be asked about, so the cursor is followed
        // through the name the control gives to assistive technology.
        QAccessibleInterface *tiles = QAccessible::queryAccessibleInterface(puzzle);
        const QString before = tiles->text(QAccessible::Name);
        // A blank name would say nothing of the cursor, and the comparison after the arrow would
        // mean little.
        QVERIFY(!before.trimmed().isEmpty());
        press(Qt::Key_Right);
        QVERIFY(tiles->text(QAccessible::Name) != before); // the cursor tile moved
        // Round the window once more: the sizes are reached at the checked one again.
        for (int n = 0; n < 10 && !form->Frame1->isAncestorOf(QApplication::focusWidget()); ++n)
            press(Qt::Key_Tab);
        // The size was never changed, so its group is still entered at the second option.
        QCOMPARE(QApplication::focusWidget(), form->Option1[1]);
        press(Qt::Key_E, Qt::AltModifier);
        QCOMPARE(harness.messages.size(), 1); // "Vuoi tornare al menù?", answered no
        QCOMPARE(watch.seen, 0);
    }

    // The first click of a double click answers and brings the next question; the second, on the
    // same button, would then count as a wrong answer to a question the child has not yet read.
    // The test asks for one right answer, no wrong one and one sound.
    void aDoubleClickOnTheRightButtonIsOneRightAnswer()
    {
        Harness harness;
        auto *form = qobject_cast<FormColora *>(windows().show(QStringLiteral("FormOrvessa2")));
        QVERIFY(testing::activate(form));
        // Found once and kept: when the question has moved on, this same button is the wrong one,
        // which the last click relies on.
        QPushButton *right = form->Command1[regionNamed(form->Label3->text())];
        // What the desktop sends for a double click: press, release, press, double click, release.
        auto send = [&](QEvent::Type type, quint64 time) {
            // The last button argument is what is still held after the event, so a release carries
            // none.
            QMouseEvent event(type, QPointF(4, 4), right->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
            // The events are sent without any wait between them; only these stamps, in
            // milliseconds, space them out. The second press comes 110 after the first release,
            // the deliberate click 1260 after the last one.
            event.setTimestamp(time);
            QApplication::sendEvent(right, &event);
        };
        send(QEvent::MouseButtonPress, 10000);
        send(QEvent::MouseButtonRelease, 10070);
        send(QEvent::MouseButtonPress, 10180);
        send(QEvent::MouseButtonDblClick, 10180);
        send(QEvent::MouseButtonRelease, 10240);
        QCOMPARE(Modulo1::NumeroEsatti, qint16(1));
        QCOMPARE(Modulo1::NumeroErrati, qint16(0));
        QCOMPARE(form->frame->EtichettaErrati->text(), QStringLiteral("0"));
        QCOMPARE(harness.sounds.played.size(), 1);
        // A deliberate click later on the same button is an answer again: a wrong one now.
        send(QEvent::MouseButtonPress, 11500);
        send(QEvent::MouseButtonRelease, 11560);
        // Shows that a repeated click is ignored only for a while, and that the button is not left
        // dead.
        QCOMPARE(Modulo1::NumeroErrati, qint16(1));
    }
};

// Makes the main function, with the QApplication that the windows, the focus and MouseWatch need
// before any test runs. The moc file is included below because the class with Q_OBJECT is defined
// in this source and not in a header.
QTEST_MAIN(TestKeyboardPlay)
#include "test_keyboard_play.moc"
