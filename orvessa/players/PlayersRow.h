// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Player.h"

#include <QList>
#include <QObject>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QWidget;

namespace toolkit {
class Window;
}

// "Chi gioca?" on the start window: a button for each player, with the picture and colour of
// their own and their name, and "Nuovo giocatore". Nobody chosen, the child plays as a guest
// and nothing is kept. A computer account with exactly one player chooses that player at
// start; with two or more nobody is chosen until a child picks their own name, so that a
// shared classroom computer never keeps one child's answers as another's.
//
// Below it, what the store has to tell (a file it put aside, a visit it cannot keep), once;
// and, in the corner, "Giocatori" for the adults, behind a question.
class PlayersRow : public QObject
{
    Q_OBJECT
public:
    // Builds the row on the window's client area, its top at `top` twips of the layout.
    PlayersRow(toolkit::Window *window, int top);

    QWidget *Riga = nullptr; // the strip the row stands on
    QLabel *ChiGioca = nullptr;
    QToolButton *NuovoGiocatore = nullptr;
    QToolButton *Giocatori = nullptr;
    QLabel *Avviso = nullptr;
    // The players' buttons, in the order the players were made.
    QList<QToolButton *> Giocatore;

    // The height of the row and its notice, in twips.
    static constexpr int HeightTwips = 2850;

private:
    void showPlayers(const QList<store::Player> &players);
    void choose(const store::Player &player);
    void newPlayer();
    void managePlayers();
    void tell(const QString &text);

    toolkit::Window *m_window;
    QScrollArea *m_scroll = nullptr;
    QGridLayout *m_grid = nullptr;
    QButtonGroup *m_group = nullptr;
    bool m_read = false; // the players of this computer account have been read once
    qint64 m_made = 0;   // a player just made, chosen as soon as the players are read again
};
