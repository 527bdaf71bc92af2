// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

class QAction;
class QMenuBar;
class QVBoxLayout;

namespace toolkit {

// A top-level window of the program: a fixed client area whose controls are placed in
// twips, an optional bar of plain menu commands above it, and a background colour.
// The window registry builds it, runs its load step and destroys it when it closes.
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

    // Sets the client area's size from the layout, in twips, and fixes the window to it.
    void setClientSizeTwips(int width, int height);

    // A command on the menu bar itself, with no drop-down. Captions are kept exactly,
    // trailing blanks included. Alt with the caption's first letter gives the command from
    // the keyboard: a shortcut rather than a marked letter in the caption, which the menu
    // bar would show underlined and which would change the caption's text.
    QAction *addMenuCommand(const QString &objectName, const QString &caption);
    QMenuBar *menuBar() const { return m_menuBar; }

    QColor backgroundColour() const { return m_background; }
    void setBackgroundColour(const QColor &colour);

    // The load step: runs once after the window is built, before it is displayed.
    virtual void load() {}

signals:
    // Raised when a shown window becomes the active one.
    void activated();

protected:
    bool event(QEvent *event) override;
    // Enter presses the focused button, as Space does: outside a dialog the toolkit's
    // buttons leave Enter to their window, and a child expects Enter to work.
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_name;
    QVBoxLayout *m_layout = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QWidget *m_client = nullptr;
    QColor m_background;
};

} // namespace toolkit
