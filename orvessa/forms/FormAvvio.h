// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

class PlayersRow;
class QLabel;
class QToolButton;

// The start window: the program's name and the "Avvio" button that opens the main menu, and
// under it "Chi gioca?", the players of this computer account. The store of players is opened
// once this window is on the screen, never before its first frame.
class FormAvvio : public toolkit::Window
{
    Q_OBJECT
public:
    FormAvvio();

    void load() override;

    QLabel *Label2 = nullptr;
    QToolButton *BottoneAvvio = nullptr;
    PlayersRow *players = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BottoneAvvio_Click();
};
