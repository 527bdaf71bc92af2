// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Player.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace players {

// The name of a new player, with the picture of their own, or a player's new name. The name
// is checked as it is typed: one that cannot be a player's (empty, too long, another
// player's) is refused with why, and the dialog stays until it is mended or cancelled;
// nothing is stored before it is accepted.
class NameDialog : public QDialog
{
    Q_OBJECT
public:
    // A new player, among these players.
    NameDialog(const QList<store::Player> &players, QWidget *parent);
    // A new name for `player`.
    NameDialog(const store::Player &player, const QList<store::Player> &players, QWidget *parent);

    QString name() const;
    int look() const { return m_look; }

    QLineEdit *Nome = nullptr;
    QLabel *Perche = nullptr;           // why the name cannot be, in words
    QList<QToolButton *> Disegni;       // the pictures to choose from (a new player only)
    QPushButton *Fatto = nullptr;
    QPushButton *Annulla = nullptr;

    void accept() override;

private:
    void build(const QString &question, bool choosesLook);
    void chooseLook(int look);

    QList<store::Player> m_players;
    qint64 m_renaming = 0;
    int m_look = 0;
};

} // namespace players
