// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLabel>

#include <functional>

namespace toolkit {

// An image box whose picture is drawn afresh for the screen. At the designed size on an
// ordinary screen it is a plain image box showing its pixmap (stretched or at its own size
// as set). Anywhere else, when it has a drawing, it shows the drawing made for its own
// size in device pixels, so a face or a region stays sharp however large the window is.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    // Draws the picture for a box of `devicePixels`, at `ratio` device pixels to a
    // designed pixel.
    using Drawing = std::function<QImage(QSize devicePixels, double ratio)>;

    explicit PictureBox(QWidget *parent = nullptr);

    void setDrawing(Drawing drawing);
    bool hasDrawing() const { return bool(m_drawing); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Drawing m_drawing;
    QImage m_drawn;
    double m_drawnRatio = 0;
};

} // namespace toolkit
