// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

#include <QList>

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

// The main menu: five exercises and "Esci", and under the exercises the part of the map
// they play, where a teacher sets up the lesson: the whole map (chosen at every start),
// "Nord", "Centro" or "Sud e isole". With a player chosen, "La mia mappa" stands in the left
// margin with the player's picture and name; a visit that cannot be kept says so there.
class FormMenu : public toolkit::Window
{
    Q_OBJECT
public:
    FormMenu();

    void load() override;

    QPushButton *Command4 = nullptr; // "Impara i nomi delle regioni"
    QPushButton *Command2 = nullptr; // "Colora le regioni"
    QPushButton *Command3 = nullptr; // "Ricostruisci l'Orvessa"
    QPushButton *Command5 = nullptr; // "Capoluoghi di regione"
    QPushButton *Command6 = nullptr; // "Abbina capoluoghi e regioni"
    QToolButton *Command1 = nullptr; // "Esci"

    // The parts of the map, the whole map first; the choice holds for the whole visit.
    QWidget *ParteMappa = nullptr;
    QList<QRadioButton *> Parti;

    // The chosen player's map, and their name; hidden for a guest.
    QToolButton *LaMiaMappa = nullptr;
    QLabel *Giocatore = nullptr;
    // Why this visit is not kept, when it is not.
    QLabel *Avviso = nullptr;

private:
    void addPartChoices();
    void addPlayer();
    void showPlayer();
    // Shows the exercise, then closes the menu; an exercise not yet built leaves it open.
    void open(const QString &exercise);
};
