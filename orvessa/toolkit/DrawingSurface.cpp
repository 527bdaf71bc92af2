// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingSurface.h"

#include "FloodFill.h"
#include "KeptDrawings.h"
#include "Twips.h"
#include "Window.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

int deviceLength(int designed, double ratio)
{
    return ratio == 1.0 ? designed : std::max(1, int(std::lround(designed * ratio)));
}

int deviceCoordinate(int designed, double ratio)
{
    return ratio == 1.0 ? designed : int(std::floor((designed + 0.5) * ratio));
}

// What an unpainted map area is drawn from.
struct Unpainted
{
    qint64 picture;
    DrawingSurface::PictureAt drawAt;
    QList<QLine> lines;
    double ratio;
    QRgb background;
    bool operator==(const Unpainted &) const = default;
};

} // namespace

void drawLineControls(QPainter &painter, const QList<QLine> &lines, double ratio)
{
    if (ratio == 1.0) {
        // A cosmetic pen: one pixel wide, both ends included, no smoothing that would blur
        // the exact black a fill stops at.
        painter.setPen(QPen(Qt::black, 0));
        for (const QLine &line : lines)
            painter.drawLine(line);
        return;
    }
    // Finer than the design: the line runs through the middle of its designed pixels, one
    // device pixel thick, from the first device pixel of one end to the last of the other.
    for (const QLine &line : lines) {
        const int left = std::min(line.x1(), line.x2());
        const int right = std::max(line.x1(), line.x2());
        const int top = std::min(line.y1(), line.y2());
        const int bottom = std::max(line.y1(), line.y2());
        const int x0 = int(std::floor(left * ratio));
        const int x1 = int(std::floor((right + 1) * ratio)) - 1;
        const int y0 = int(std::floor(top * ratio));
        const int y1 = int(std::floor((bottom + 1) * ratio)) - 1;
        if (top == bottom) {
            painter.fillRect(QRect(x0, deviceCoordinate(top, ratio), x1 - x0 + 1, 1), Qt::black);
        } else if (left == right) {
            painter.fillRect(QRect(deviceCoordinate(left, ratio), y0, 1, y1 - y0 + 1), Qt::black);
        } else {
            painter.setPen(QPen(Qt::black, 0));
            painter.drawLine(QPointF((line.x1() + 0.5) * ratio, (line.y1() + 0.5) * ratio),
                             QPointF((line.x2() + 0.5) * ratio, (line.y2() + 0.5) * ratio));
        }
    }
}

DrawingSurface::DrawingSurface(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("surface"));
    setAutoFillBackground(true);
}

void DrawingSurface::setBackgroundPicture(const QImage &picture, PictureAt drawAt)
{
    m_picture = picture;
    m_drawAt = drawAt;
    m_fills.clear();
    redraw();
}

void DrawingSurface::addLine(int x1, int y1, int x2, int y2)
{
    m_lines.append(QLine(twipsPoint(x1, y1), twipsPoint(x2, y2)));
    redraw();
}

int DrawingSurface::floodFill(QPoint start, const QColor &colour)
{
    followDensity();
    // Remembered, to be made again on an image of another density. A fill from the same
    // start covers the same pixels as the one before it (the outlines never change while
    // nothing is painted black), so only the last of them is kept.
    const bool black = colour == QColor(Qt::black)
                       || std::any_of(m_fills.begin(), m_fills.end(),
                                      [](const Fill &f) { return f.colour == QColor(Qt::black); });
    if (!black)
        std::erase_if(m_fills, [start](const Fill &f) { return f.start == start; });
    m_fills.push_back({start, colour});

    // One call does what a brush selected into the surface and a fill with a black border
    // would do; nothing is held between fills. Only the filled region's rectangle is shown
    // afresh: the rest of the map, the buttons standing on it and the labels beside it
    // have not changed.
    drawIfStale();
    QRect filled;
    const int painted = fill(m_image, start, colour, &filled);
    if (painted > 0) {
        const double screen = devicePixelRatioF();
        update(screen == 1.0 ? filled
                             : QRectF(filled.x() / screen, filled.y() / screen, filled.width() / screen,
                                      filled.height() / screen).toAlignedRect());
    }
    return painted;
}

int DrawingSurface::fill(QImage &image, QPoint start, const QColor &colour, QRect *filled) const
{
    QPoint from = devicePixel(start);
    if (m_ratio != 1.0 && image.rect().contains(from) && QColor(image.pixel(from)) == QColor(Qt::black)) {
        // Where an outline drawn finer passes through the designed pixel's centre, the fill
        // starts from the nearest of the pixel's other device pixels that is not outline.
        const int x0 = int(std::floor(start.x() * m_ratio));
        const int y0 = int(std::floor(start.y() * m_ratio));
        const int x1 = int(std::ceil((start.x() + 1) * m_ratio)) - 1;
        const int y1 = int(std::ceil((start.y() + 1) * m_ratio)) - 1;
        int best = -1;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const QPoint at(x, y);
                if (!image.rect().contains(at) || QColor(image.pixel(at)) == QColor(Qt::black))
                    continue;
                const int distance = (at - from).manhattanLength();
                if (best < 0 || distance < best) {
                    best = distance;
                    from = at;
                }
            }
        }
    }
    return toolkit::floodFill(image, from, colour, Qt::black, filled);
}

QPoint DrawingSurface::devicePixel(QPoint designed) const
{
    return QPoint(deviceCoordinate(designed.x(), m_ratio), deviceCoordinate(designed.y(), m_ratio));
}

const QImage &DrawingSurface::image() const
{
    drawIfStale();
    return m_image;
}

QColor DrawingSurface::pixelColour(QPoint at) const
{
    drawIfStale();
    const QPoint device = devicePixel(at);
    return m_image.rect().contains(device) ? QColor(m_image.pixel(device)) : background();
}

void DrawingSurface::paintEvent(QPaintEvent *)
{
    followDensity();
    drawIfStale();
    QPainter painter(this);
    const double screen = devicePixelRatioF();
    if (screen == 1.0)
        painter.drawImage(0, 0, m_image);
    else // one image pixel to one device pixel
        painter.drawImage(QRectF(0, 0, m_image.width() / screen, m_image.height() / screen), m_image);
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    followDensity();
    QWidget::resizeEvent(event);
}

void DrawingSurface::changeEvent(QEvent *event)
{
    // A new background colour reaches the strips of the map area beside the picture; the
    // picture keeps whatever was painted on it. The painter paints this surface's own copy.
    if (event->type() == QEvent::PaletteChange && !mapArea().isEmpty()) {
        drawIfStale();
        QPainter painter(&m_image);
        for (const QRect &strip : QRegion(m_image.rect()).subtracted(pictureArea()))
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

QRect DrawingSurface::pictureArea() const
{
    return QRect(0, 0, deviceLength(m_picture.width(), m_ratio), deviceLength(m_picture.height(), m_ratio));
}

void DrawingSurface::followDensity()
{
    const double ratio = deviceRatio(this);
    if (ratio != m_ratio) {
        m_ratio = ratio;
        redraw();
    }
}

void DrawingSurface::redraw()
{
    m_stale = true;
    update();
}

void DrawingSurface::drawIfStale() const
{
    if (!m_stale)
        return;
    m_stale = false;
    if (mapArea().isEmpty()) { // neither picture nor lines yet
        m_image = QImage();
        return;
    }
    const Unpainted key{m_picture.cacheKey(), m_drawAt, m_lines, m_ratio, background().rgb()};
    // The unpainted map areas drawn lately. A child goes round the four map windows on one
    // screen, so four are kept: at a ratio of 2 that is 10 MB, and an opening takes its
    // picture without drawing a pixel.
    static KeptDrawings<Unpainted, QImage, 4> unpainted;
    m_image = unpainted.get(key, [this] { return drawUnpainted(); });
    for (const Fill &again : m_fills)
        fill(m_image, again.start, again.colour, nullptr);
}

QImage DrawingSurface::drawUnpainted() const
{
    const QRect area = mapArea();
    QImage image(deviceLength(area.width(), m_ratio), deviceLength(area.height(), m_ratio), QImage::Format_RGB32);
    image.fill(background());
    QPainter painter(&image);
    if (m_ratio == 1.0)
        painter.drawImage(0, 0, m_picture);
    else if (m_drawAt)
        painter.drawImage(0, 0, m_drawAt(m_ratio));
    else if (!m_picture.isNull())
        painter.drawImage(pictureArea(), m_picture);
    painter.end();
    drawLines(image);
    return image;
}

void DrawingSurface::drawLines(QImage &image) const
{
    QPainter painter(&image);
    drawLineControls(painter, m_lines, m_ratio);
}

} // namespace toolkit
