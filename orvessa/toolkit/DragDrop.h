// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>

class QKeyEvent;

class QWidget;

namespace toolkit {

class KeyboardNavigation;
class Ring;

// Automatic drag-and-drop among the controls of one window. Pressing the left button on a
// drag source starts a drag at once; an outline of the source's rectangle then follows the
// pointer while the source itself stays where it is. Releasing the button asks the window
// which control lies under the pointer, the topmost one in the stacking order, and when
// that control takes drops it receives dropped(); a release anywhere else does nothing.
//
// It runs on plain mouse events inside the window, with no nested event loop, so the
// program goes on exactly as after any other click, and tests drive it with ordinary
// mouse presses, moves and releases.
//
// The same drags are played with the keyboard. Tab and the arrow keys reach the drag
// sources; Space or Enter picks the focused one up; then Tab, Shift+Tab and the arrow keys
// move among the drop targets, the target under consideration ringed and the outline
// standing on it; Space or Enter puts it down there, with the very same dropped() a mouse
// release over that target gives; Escape puts it back.
class DragDrop : public QObject
{
    Q_OBJECT
public:
    // Drags happen among the controls inside area (a window's client area), over which the
    // outline is drawn.
    explicit DragDrop(QWidget *area);

    // Whether pressing on the control starts a drag.
    void setDragSource(QWidget *control, bool automatic = true);
    bool isDragSource(const QWidget *control) const;

    // What a listener hears picked up when source is taken by the keyboard: its caption,
    // unless it has none (a picture) and is named here.
    void setCarriedName(QWidget *source, const QString &name);

    // Whether the control reacts when a drag is released over it.
    void setDropTarget(QWidget *control, bool takesDrops = true);
    bool isDropTarget(const QWidget *control) const;

    bool isDragging() const { return m_dragging; }
    // The outline's rectangle in the area's coordinates while a drag goes on, else empty.
    QRect outline() const;

    // Whether the drag going on was picked up with the keyboard: it lasts from key to key.
    bool isKeyboardDrag() const { return m_keyboardDrag; }
    // The drop target under consideration while a drag goes on by keyboard, else null.
    QWidget *keyboardTarget() const { return m_keyboardDrag ? m_target.data() : nullptr; }
    // The focus ring of the sources.
    KeyboardNavigation *navigation() const { return m_navigation; }

signals:
    // A drag of source began, by the mouse or by a key.
    void pickedUp(QWidget *source);
    // A drag of source was released over target: index is the target's place in its control
    // array (-1 outside an array), position the pointer in the target's own pixels.
    void dropped(QWidget *target, int index, QWidget *source, QPoint position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void begin(QWidget *source, QPoint globalPosition);
    void follow(QPoint globalPosition);
    void finish(QPoint globalPosition);
    void deliver(QWidget *target, QWidget *source, QPoint globalPosition);
    QWidget *targetAt(QPoint globalPosition) const;
    void forget(QObject *control);
    void updateSources();

    // Keyboard drags.
    bool keyPressed(QWidget *watched, const QKeyEvent *key);
    void pickUp(QWidget *source);
    // Rings target as the place under consideration and says it, after `before` if given.
    void consider(QWidget *target, const QString &before = {});
    void putBack();
    void endKeyboardDrag();
    QString carriedName(QWidget *source) const;
    QList<QWidget *> shownTargets() const;

    QWidget *m_area;
    QWidget *m_outline;
    QSet<const QObject *> m_sources;
    QList<QWidget *> m_sourceOrder; // as they were made sources, for the focus ring
    QSet<const QObject *> m_targets;
    bool m_dragging = false;
    QPointer<QWidget> m_source;
    QRect m_startOutline;
    QPoint m_pressedAt;

    bool m_keyboardDrag = false;
    QPointer<QWidget> m_target;
    // While a source is held by the keyboard its description tells the way (what it is,
    // where it would go); this is the one it had before, given back when it is let go.
    QString m_sourceDescription;
    QHash<const QObject *, QString> m_carriedNames;
    KeyboardNavigation *m_navigation;
    Ring *m_targetRing;
};

} // namespace toolkit
