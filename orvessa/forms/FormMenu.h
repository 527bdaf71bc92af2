// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

#include <QList>

class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

// The main menu: five exercises and "Esci", and under the exercises the part of the map
// they play, where a teacher sets up the lesson: the whole map (chosen at every start),
// "Nord", "Centro" or "Sud e isole".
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

private:
    void addPartChoices();
    // Shows the exercise, then closes the menu; an exercise not yet built leaves it open.
    void open(const QString &exercise);
};
