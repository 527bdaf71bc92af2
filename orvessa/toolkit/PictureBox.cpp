// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include "Window.h"

#include <QPainter>

namespace toolkit {

// Paints the box either as QLabel does or from an image that the drawing function makes at device
// resolution. That image is kept between paints, and setDrawing empties it so that the next scaled
// paint draws afresh.
PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
}

void PictureBox::setDrawing(Drawing drawing)
{
    m_drawing = std::move(drawing);
    m_drawn = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    const double ratio = deviceRatio(this);
    if (!m_drawing || ratio == 1.0) {
        QLabel::paintEvent(event);
        return;
    }
    const double screen = devicePixelRatioF();
    const QSize device(qRound(width() * screen), qRound(height() * screen));
    // A 100 by 50 box at 1.5 asks for 150 by 75. A drawing that returns another size than asked is
    // made again at every paint.
    if (m_drawn.size() != device || m_drawnRatio != ratio) {
        m_drawn = m_drawing(device, ratio);
        m_drawnRatio = ratio;
    }
    QPainter painter(this);
    // One drawn pixel to one device pixel.
    painter.drawImage(QRectF(0, 0, m_drawn.width() / screen, m_drawn.height() / screen), m_drawn);
}

} // namespace toolkit
