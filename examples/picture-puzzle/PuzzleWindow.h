// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QMainWindow>

class GiocoPuzzle;
class QButtonGroup;
class QLabel;
class QSpinBox;

// The puzzle of a picture the user opens: rows and columns to choose, sliding or swapping
// tiles, a new shuffle at every change, and a word when the picture is whole again.
class PuzzleWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit PuzzleWindow(QWidget *parent = nullptr);

    // Shows the picture in the file; false, with a message, when it cannot be read.
    bool openPicture(const QString &path);

private:
    void chooseFile();
    void shuffle();

    GiocoPuzzle *m_puzzle;
    QSpinBox *m_rows;
    QSpinBox *m_columns;
    QButtonGroup *m_mode;
    QLabel *m_status;
    int m_moves = 0;
};
