// SPDX-License-Identifier: LGPL-3.0-or-later
// picture-puzzle [picture]: the puzzle of a picture, opened from the command line or the menu.
#include "PuzzleWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PuzzleWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.openPicture(arguments.at(1));
    window.show();
    return app.exec();
}
