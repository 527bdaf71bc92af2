// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

class QPushButton;
class QToolButton;

// The main menu: five exercises and "Esci".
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

private:
    // Shows the exercise, then closes the menu; an exercise not yet built leaves it open.
    void open(const QString &exercise);
};
