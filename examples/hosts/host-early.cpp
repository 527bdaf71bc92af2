// SPDX-License-Identifier: LGPL-3.0-or-later
// Early-bound: the control as a Qt widget, typed properties and signals.
#include <GiocoPuzzle.h>

#include <QApplication>
#include <QImage>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    GiocoPuzzle puzzle;                        // no container: user mode
    puzzle.setPicture(QImage(argc > 1 ? argv[1] : ":/GiocoPuzzle/toolbox.bmp"));
    puzzle.setRighe(3);
    puzzle.setColonne(3);
    puzzle.setColoreLinea(Qt::white);
    QObject::connect(&puzzle, &GiocoPuzzle::PuzzleRisolto, &app, [] { qInfo("Solved!"); });
    if (!puzzle.MischiaCaselle())              // nothing throws; the reason is kept
        qFatal("%s", qPrintable(component::describe(puzzle.lastError())));
    puzzle.show();
    return app.exec();
}
