// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QAbstractButton;

namespace toolkit {

// A thick ring drawn around a rectangle of an area, above its controls: a yellow band
// between two black ones, so that it stands out on light and dark colours alike. The
// pointer passes through it as if it were not there.
class Ring : public QWidget
{
    Q_OBJECT
public:
    explicit Ring(QWidget *area, const QString &name);

    // Shows the ring around rect (in the area's coordinates), or hides it for an empty rect.
    void surround(const QRect &rect);

    static constexpr int Thickness = 4;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The controls sorted as a child reads a page: by rows from the top, left to right within a
// row. Controls whose vertical centres lie within a few pixels of each other share a row.
QList<QWidget *> readingOrder(QList<QWidget *> controls);

// Of the candidates, the one an arrow key (Qt::Key_Left, Key_Right, Key_Up, Key_Down) goes
// to from `from`, by their centres: one within 45 degrees of the key's direction (in its
// beam) beats any outside it, and among those the nearest wins, a step along the direction
// weighing far more than a step across it. Only with none in the beam does it take the
// nearest one (straight distance) beyond from on that side; null when none lies there. So an
// arrow never goes sideways while something lies ahead, and a child walking by arrows toward
// a place does not go round in a circle.
QWidget *nearestInDirection(const QRect &from, const QList<QWidget *> &candidates, int key,
                            QWidget *parentSpace);

// A group of options is one stop of Tab, as in the dialogs of every desktop: Tab reaches the
// checked option (the first while none is checked), and the arrow keys go from option to
// option, checking each.
void oneTabStop(const QList<QAbstractButton *> &options);

// Keyboard play among a window's answer controls (the buttons standing on a map): Tab and
// Shift+Tab go round them in reading order (as they stand now: they may move), the arrow
// keys to the nearest control in that direction, and a ring
// around the focused control once the keyboard is in use. A mouse press hides the ring
// again, so that mouse play looks exactly as designed.
class KeyboardNavigation : public QObject
{
    Q_OBJECT
public:
    // What Tab does after the last control in reading order (and Shift+Tab before the first):
    // goes round to the first again, where the controls are all a child plays with in the
    // window, or on along the window's tab order, where other controls stand beside them
    // and must be reached too.
    enum class Ends { GoRound, PassOn };

    // The ring is drawn in area, which must contain every control.
    KeyboardNavigation(QWidget *area, const QList<QWidget *> &controls = {}, Ends ends = Ends::GoRound);

    // Replaces the controls; they take the focus from Tab and the arrow keys.
    void setControls(const QList<QWidget *> &controls);

    // The controls in reading order; a control's position in it is counted from 1.
    const QList<QWidget *> &controls() const { return m_controls; }

    bool ringShown() const;
    Ring *ring() const { return m_ring; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void forget(QObject *control);
    QList<QWidget *> reachable() const;

    QWidget *m_area;
    Ends m_ends;
    QList<QWidget *> m_controls;
    Ring *m_ring;
    bool m_keyboardInUse = false;
};

} // namespace toolkit
