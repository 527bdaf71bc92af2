// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleView.h"

#include "forms/FormPuzzle.h"

#include <component/Control.h>

#include <QHash>
#include <QWidget>

namespace {

// The grid lines run over the tiles' edges: a piece is told by what lies inside them.
constexpr int Margin = 3;

// A property of the window's puzzle, by the name its library describes it with.
QVariant get(const FormPuzzle &window, const char *member)
{
    // A name the control does not know, or a failed read, gives an invalid QVariant. That converts
    // to false, 0 or a null image, so read() gives up on it without a separate error path.
    const std::optional<component::DispId> id = window.dispatchId(QLatin1String(member));
    if (!id)
        return QVariant();
    const component::InvokeResult result = window.GiocoPuzzle1->invoke(*id, component::InvokeKind::Get);
    return result.ok() ? result.value : QVariant();
}

// What the inside of one tile looks like.
size_t tileHash(const QImage &image, QRect tile)
{
    size_t hash = 0;
    for (int y = tile.top(); y <= tile.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y)) + tile.left();
        // Each row's hash seeds the next, so the order of the rows counts as well as their pixels.
        hash = qHashBits(line, size_t(tile.width()) * sizeof(QRgb), hash);
    }
    return hash;
}

} // namespace

std::optional<PuzzleView> PuzzleView::read(const FormPuzzle &puzzle)
{
    if (!get(puzzle, "PuzzleAScambio").toBool())
        return std::nullopt;
    // The picture and the grabbed widget must share one 32-bit format: tileHash() reads pixels as
    // QRgb, and equal looks must be equal bytes.
    const QImage picture = get(puzzle, "Picture").value<QImage>().convertToFormat(QImage::Format_RGB32);
    PuzzleView view;
    view.m_rows = get(puzzle, "Righe").toInt();
    view.m_columns = get(puzzle, "Colonne").toInt();
    if (picture.isNull() || view.m_rows < 1 || view.m_columns < 1)
        return std::nullopt;
    // Whole pixels only: a picture 100 wide in 3 columns gives tiles of 33, and the last pixel
    // column belongs to no tile.
    view.m_tileWidth = picture.width() / view.m_columns;
    view.m_tileHeight = picture.height() / view.m_rows;
    // At 6 pixels or less the margins would leave nothing inside the tile to hash.
    if (view.m_tileWidth <= 2 * Margin || view.m_tileHeight <= 2 * Margin)
        return std::nullopt;
    const int cells = view.m_rows * view.m_columns;
    auto inside = [&view](int cell) {
        return QRect((cell % view.m_columns) * view.m_tileWidth + Margin, (cell / view.m_columns) * view.m_tileHeight + Margin,
                     view.m_tileWidth - 2 * Margin, view.m_tileHeight - 2 * Margin);
    };

    // A piece's look, plain and selected, to the cell it belongs to.
    QImage negative = picture;
    negative.invertPixels();
    QHash<size_t, int> home;
    QHash<size_t, int> selected;
    for (int cell = 0; cell < cells; ++cell) {
        const size_t plain = tileHash(picture, inside(cell));
        if (home.contains(plain))
            return std::nullopt;
        home.insert(plain, cell);
        selected.insert(tileHash(negative, inside(cell)), cell);
    }

    const QImage shown = puzzle.GiocoPuzzle1->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // tileHash() does not check bounds, so a smaller grab would be read past its edge.
    if (shown.width() < view.m_columns * view.m_tileWidth || shown.height() < view.m_rows * view.m_tileHeight)
        return std::nullopt;
    for (int cell = 0; cell < cells; ++cell) {
        const size_t look = tileHash(shown, inside(cell));
        if (home.contains(look)) {
            view.m_pieces.append(home.value(look));
        } else if (selected.contains(look)) {
            view.m_pieces.append(selected.value(look));
            // This is the cell where the piece lies now, not the one it belongs to.
            view.m_selected = cell;
        } else {
            view.m_pieces.append(-1);
        }
    }
    return view;
}

bool PuzzleView::whole() const
{
    // An unknown piece is -1 and equals no cell, so a board read only in part is never whole.
    for (int cell = 0; cell < m_pieces.size(); ++cell) {
        if (m_pieces.at(cell) != cell)
            return false;
    }
    return true;
}

std::optional<QPoint> PuzzleView::nextClick() const
{
    if (m_pieces.contains(-1))
        return std::nullopt;
    // With pieces 2, 1, 0 and none selected, the loop below picks cell 0. Once that is selected,
    // its piece 2 sends the next click to cell 2, and the swap brings it home.
    if (m_selected >= 0)
        return centre(m_pieces.at(m_selected));
    for (int cell = 0; cell < m_pieces.size(); ++cell) {
        if (m_pieces.at(cell) != cell)
            return centre(cell);
    }
    return std::nullopt;
}

QPoint PuzzleView::centre(int cell) const
{
    // With 3 columns of 40 by 30 tiles, cell 5 is column 2, row 1, and its centre is (100, 45).
    return {(cell % m_columns) * m_tileWidth + m_tileWidth / 2, (cell / m_columns) * m_tileHeight + m_tileHeight / 2};
}
