// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

class QLabel;
class QToolButton;

// The start window: the program's name and the "Avvio" button that opens the main menu.
class FormAvvio : public toolkit::Window
{
    Q_OBJECT
public:
    FormAvvio();

    void load() override;

    QLabel *Label2 = nullptr;
    QToolButton *BottoneAvvio = nullptr;

private:
    void BottoneAvvio_Click();
};
