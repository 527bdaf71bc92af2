// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QLine>
#include <QList>
#include <QWidget>

#include <vector>

class QPainter;

namespace toolkit {

// The client area of a map window: its background picture at the top-left corner and its
// black line controls, kept as a retained image that the exercises flood-fill. The window
// paints that image on every repaint, so a coloured region stays coloured after the window
// was covered or minimised. Buttons placed on the surface are ordinary child widgets.
//
// The image covers the map area (the picture and the lines); the window's background
// colour fills the rest of the client area around it. Coordinates the callers give are
// the designed layout's pixels, which are also the picture's.
//
// The image is kept at the screen's own resolution: as many device pixels to a designed
// pixel as the window's scale times the screen's pixel ratio (one at the designed size on
// an ordinary screen). The picture is drawn afresh at that density, the lines stay one
// device pixel thick, and a fill works on the device pixels, bounded by the outlines drawn
// there. When the density changes, the fills made so far are made again on the new image.
//
// The map area is drawn when it is first needed (painted, filled or looked at), at the
// density the surface has then: a window that is built, shown and made full screen draws it
// once, not once for every step. Its unpainted drawing is shared by every surface with the
// same picture, lines, background and density (windows open many times while a child
// plays); a fill paints the surface's own copy.
class DrawingSurface : public QWidget
{
    Q_OBJECT
public:
    // A picture drawn for a given number of device pixels to a designed pixel; the same
    // ratio always gives the same picture.
    using PictureAt = QImage (*)(double ratio);

    explicit DrawingSurface(QWidget *parent = nullptr);

    // Sets the picture drawn unscaled at the top-left corner. The map area is drawn
    // afresh, so whatever was painted on it is gone. With `drawAt`, the picture is drawn
    // sharp at any other density; without, it is enlarged pixel by pixel.
    void setBackgroundPicture(const QImage &picture, PictureAt drawAt = nullptr);

    // A line control: a one-pixel black line between two points given in twips, both ends
    // included. It stops a flood fill like the picture's own outlines.
    void addLine(int x1, int y1, int x2, int y2);

    // Paints with `colour` every pixel reachable from `start` through its four side
    // neighbours without crossing a black pixel, and shows the result. Returns the number
    // of image pixels painted: none when the start is black or outside the map area.
    int floodFill(QPoint start, const QColor &colour);

    // What the surface shows at a designed pixel (at its centre).
    QColor pixelColour(QPoint at) const;

    // The map area as it is now, paintings included, in device pixels.
    const QImage &image() const;

    // Device pixels to a designed pixel in the image now.
    double ratio() const { return m_ratio; }

    // The device pixel of the image that shows the centre of a designed pixel.
    QPoint devicePixel(QPoint designed) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Fill
    {
        QPoint start;
        QColor colour;
    };

    QColor background() const;
    QRect mapArea() const;
    QRect pictureArea() const;
    void redraw();
    QImage drawUnpainted() const;
    void drawIfStale() const;
    void drawLines(QImage &image) const;
    int fill(QImage &image, QPoint start, const QColor &colour, QRect *filled) const;
    void followDensity();

    QImage m_picture;
    PictureAt m_drawAt;
    QList<QLine> m_lines; // in designed pixels
    std::vector<Fill> m_fills;
    double m_ratio = 1.0;
    // Drawn when first needed after whatever it shows changed (see drawIfStale).
    mutable QImage m_image;
    mutable bool m_stale = true;
};

// Draws line controls given in designed pixels (ends included) one device pixel thick on a
// painter whose device has `ratio` device pixels to a designed pixel and no transform.
void drawLineControls(QPainter &painter, const QList<QLine> &lines, double ratio);

} // namespace toolkit
