// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QLine>
#include <QList>
#include <QWidget>

namespace toolkit {

// The client area of a map window: its background picture at the top-left corner and its
// black line controls, kept as a retained image that the exercises flood-fill. The window
// paints that image on every repaint, so a coloured region stays coloured after the window
// was covered or minimised. Buttons placed on the surface are ordinary child widgets.
//
// The image covers the map area (the picture and the lines); the window's background
// colour fills the rest of the client area around it. Pixel coordinates are the client
// area's, which are also the picture's.
class DrawingSurface : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget *parent = nullptr);

    // Sets the picture drawn unscaled at the top-left corner. The map area is drawn
    // afresh, so whatever was painted on it is gone.
    void setBackgroundPicture(const QImage &picture);

    // A line control: a one-pixel black line between two points given in twips, both ends
    // included. It stops a flood fill like the picture's own outlines.
    void addLine(int x1, int y1, int x2, int y2);

    // Paints with `colour` every pixel reachable from `start` through its four side
    // neighbours without crossing a black pixel, and shows the result. Returns the number
    // of pixels painted: none when the start is black or outside the map area.
    int floodFill(QPoint start, const QColor &colour);

    // What the surface shows at a client-area pixel.
    QColor pixelColour(QPoint at) const;

    // The map area as it is now, paintings included.
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor background() const;
    QRect mapArea() const;
    void drawMapArea();
    void drawLines(QImage &image) const;

    QImage m_picture;
    QList<QLine> m_lines; // in pixels
    QImage m_image;
};

} // namespace toolkit
