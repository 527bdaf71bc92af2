// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingSurface.h"

#include "FloodFill.h"
#include "Twips.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace toolkit {

DrawingSurface::DrawingSurface(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("surface"));
    setAutoFillBackground(true);
}

void DrawingSurface::setBackgroundPicture(const QImage &picture)
{
    m_picture = picture;
    drawMapArea();
}

void DrawingSurface::addLine(int x1, int y1, int x2, int y2)
{
    m_lines.append(QLine(twipsPoint(x1, y1), twipsPoint(x2, y2)));
    drawMapArea();
}

int DrawingSurface::floodFill(QPoint start, const QColor &colour)
{
    // One call does what a brush selected into the surface and a fill with a black border
    // would do; nothing is held between fills. Only the filled region's rectangle is shown
    // afresh: the rest of the map, the buttons standing on it and the labels beside it
    // have not changed. The image stands at the surface's corner, so its pixels are the
    // surface's.
    QRect filled;
    const int painted = toolkit::floodFill(m_image, start, colour, Qt::black, &filled);
    if (painted > 0)
        update(filled);
    return painted;
}

QColor DrawingSurface::pixelColour(QPoint at) const
{
    return m_image.rect().contains(at) ? QColor(m_image.pixel(at)) : background();
}

void DrawingSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void DrawingSurface::changeEvent(QEvent *event)
{
    // A new background colour reaches the strips of the map area beside the picture; the
    // picture keeps whatever was painted on it.
    if (event->type() == QEvent::PaletteChange && !m_image.isNull()) {
        QPainter painter(&m_image);
        for (const QRect &strip : QRegion(m_image.rect()).subtracted(m_picture.rect()))
            painter.fillRect(strip, background());
        painter.end();
        drawLines(m_image);
        update();
    }
    QWidget::changeEvent(event);
}

QColor DrawingSurface::background() const
{
    return palette().color(QPalette::Window);
}

QRect DrawingSurface::mapArea() const
{
    QRect area = m_picture.rect();
    for (const QLine &line : m_lines)
        area |= QRect(line.p1(), line.p2()).normalized();
    // The area starts at the client area's corner, where the picture stands.
    return QRect(QPoint(0, 0), area.bottomRight());
}

void DrawingSurface::drawMapArea()
{
    const QRect area = mapArea();
    if (area.isEmpty()) { // neither picture nor lines yet
        m_image = QImage();
        return;
    }
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(background());
    QPainter painter(&image);
    painter.drawImage(0, 0, m_picture);
    painter.end();
    drawLines(image);
    m_image = image;
    update();
}

void DrawingSurface::drawLines(QImage &image) const
{
    QPainter painter(&image);
    // A cosmetic pen: one pixel wide, both ends included, no smoothing that would blur the
    // exact black a fill stops at.
    painter.setPen(QPen(Qt::black, 0));
    for (const QLine &line : m_lines)
        painter.drawLine(line);
}

} // namespace toolkit
