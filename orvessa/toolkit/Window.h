// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QWidget>

class QAction;
class QMenuBar;
class QVBoxLayout;

namespace toolkit {

struct Placement;

// The keys that turn full screen on and off: F11 first, as the program's players are told,
// then the platform's own full-screen keys (none in Qt's generic X11 scheme, Ctrl+F11 in
// GNOME's), each once.
QList<QKeySequence> fullScreenKeys(
    const QList<QKeySequence> &platform = QKeySequence::keyBindings(QKeySequence::FullScreen));

// A top-level window of the program: a client area whose controls are placed in twips, an
// optional bar of plain menu commands above it, and a background colour. The window
// registry builds it, runs its load step and destroys it when it closes.
//
// The window can be resized, maximised and made full screen (F11, or a double click on its
// background; Escape leaves full screen). The designed layout then scales as one picture:
// the client area grows or shrinks uniformly to the largest size that fits, centred, with
// the background colour around it, and every control placed through setDesignedGeometry
// (place() does) keeps its designed place and font in proportion. Controls and their
// reactions keep working in designed coordinates; at the designed size nothing is scaled.
class Window : public QWidget
{
    Q_OBJECT
public:
    explicit Window(const QString &name);

    QString windowName() const { return m_name; }

    // The client area: the parent of every control of the layout.
    QWidget *client() const { return m_client; }

    // Replaces the plain client area by a widget of the window's own (for example a
    // drawing surface). Call it in the constructor, before placing any control.
    void setClientWidget(QWidget *client);

    // Sets the client area's designed size from the layout, in twips.
    void setClientSizeTwips(int width, int height);
    QSize designedClientSize() const { return m_designedSize; }

    // A command on the menu bar itself, with no drop-down. Captions are kept exactly,
    // trailing blanks included. Alt with the caption's first letter gives the command from
    // the keyboard: a shortcut rather than a marked letter in the caption, which the menu
    // bar would show underlined and which would change the caption's text.
    QAction *addMenuCommand(const QString &objectName, const QString &caption);
    QMenuBar *menuBar() const { return m_menuBar; }

    QColor backgroundColour() const { return m_background; }
    void setBackgroundColour(const QColor &colour);

    // How many screen pixels one designed pixel takes now: 1 at the designed size.
    double layoutScale() const { return m_scale; }

    // Full screen on and off (fullScreenKeys()).
    void toggleFullScreen();

    // The load step: runs once after the window is built, before it is displayed.
    virtual void load() {}

    // Before the window is first displayed: it opens centred where the window before it
    // stood (on the first screen's middle when none stood anywhere yet), on that window's
    // screen and inside it, and in its state (normal, maximised or full screen). Where the
    // platform places windows itself, only the screen and the state count.
    void openLike(const Placement &before);

    QSize sizeHint() const override;
    void setVisible(bool visible) override;

signals:
    // Raised when a shown window becomes the active one.
    void activated();
    // Raised when the layout's scale changes, before the controls take the new scale.
    void layoutScaleChanged(double scale);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Enter presses the focused button, as Space does: outside a dialog the toolkit's
    // buttons leave Enter to their window, and a child expects Enter to work. Escape leaves
    // full screen.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layOutClient();
    void applyScale(double scale);
    void fitIntoScreen(QSize wanted, const QMargins &frame);
    void fitIntoScreen(QSize wanted);

    QString m_name;
    QVBoxLayout *m_layout = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QWidget *m_stage = nullptr;   // the area under the menu bar; the client stands centred in it
    QWidget *m_client = nullptr;
    QColor m_background;
    QSize m_designedSize;
    double m_scale = 1.0;
    bool m_opened = false;
};

// The scale of the window a control stands in (1 outside a program window), and the
// device pixels that one designed pixel takes there: what a picture is drawn at.
double layoutScale(const QWidget *control);
double deviceRatio(const QWidget *control);

// A control's place in the designed layout, in designed pixels of its parent. Setting it
// places the control at the window's current scale; a control placed this way follows the
// window's scale from then on. Reading it gives the designed place, or the geometry of a
// control placed otherwise.
void setDesignedGeometry(QWidget *control, const QRect &designed);
QRect designedGeometry(const QWidget *control);

// A designed rectangle at a scale: edges rounded, so neighbouring controls stay neighbours.
QRect scaledRect(const QRect &designed, double scale);

} // namespace toolkit
