// SPDX-License-Identifier: LGPL-3.0-or-later
// Shows a picture of twelve differently coloured tiles cut into its 3 × 4 grid, shuffled,
// and checks what the control draws: every tile once, some away from home, and the grid's
// lines between them. Exits 0 when all is so.

#include <GiocoPuzzle.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <cstdio>

namespace {

constexpr int Rows = 3;
constexpr int Columns = 4;
constexpr int Tile = 40;

QRgb tileColour(int row, int column)
{
    return QColor::fromHsv((row * Columns + column) * 30, 200, 230).rgb();
}

int fail(const char *what)
{
    std::fprintf(stderr, "puzzle-host: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QImage picture(Columns * Tile, Rows * Tile, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            painter.fillRect(column * Tile, row * Tile, Tile, Tile, QColor(tileColour(row, column)));
    painter.end();

    GiocoPuzzle puzzle;
    puzzle.setPicture(picture);
    puzzle.setRighe(Rows);
    puzzle.setColonne(Columns);
    puzzle.setColoreLinea(QColor(Qt::black));   // a bare Qt::black would pick the numeric overload
    puzzle.setPuzzleAScambio(true);   // every tile on the board, none left out for the gap
    if (!puzzle.MischiaCaselle())
        return fail("MischiaCaselle failed");
    puzzle.show();
    QCoreApplication::processEvents();

    const QImage shown = puzzle.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != picture.size())
        return fail("the control is not the picture's size");

    QSet<QRgb> tiles, expected;
    int away = 0;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const QRgb centre = shown.pixel(column * Tile + Tile / 2, row * Tile + Tile / 2);
            tiles.insert(centre);
            expected.insert(tileColour(row, column));
            if (centre != tileColour(row, column))
                ++away;
        }
    }
    bool lines = true;
    for (int k = 1; k < Columns; ++k)
        lines = lines && shown.pixel(k * Tile, Tile / 2) == QColor(Qt::black).rgb();
    for (int j = 1; j < Rows; ++j)
        lines = lines && shown.pixel(Tile / 2 + 1, j * Tile) == QColor(Qt::black).rgb();

    if (tiles != expected)
        return fail("the board does not show each tile once");
    if (away < 2)
        return fail("the board is not shuffled");
    if (!lines)
        return fail("the grid's lines are missing");
    std::printf("puzzle-host: %d tiles shown, %d away from home, grid drawn\n", Rows * Columns, away);
    return 0;
}
