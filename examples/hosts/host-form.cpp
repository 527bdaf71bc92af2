// SPDX-License-Identifier: LGPL-3.0-or-later
// A form made in Qt Designer (PuzzleForm.ui), compiled by uic: the control plays at run time.
#include "ui_PuzzleForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget form;
    Ui::PuzzleForm ui;
    ui.setupUi(&form);                         // new GiocoPuzzle(&form), then its properties
    ui.puzzle->setPicture(QImage(argc > 1 ? argv[1] : ":/GiocoPuzzle/toolbox.bmp"));
    ui.puzzle->MischiaCaselle();
    form.show();
    return app.exec();
}
