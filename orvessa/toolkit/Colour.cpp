// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colour.h"

#include <QPalette>
#include <QWidget>

namespace toolkit {

// Recolours a widget through a copy of its own palette, so that roles other than background and
// text stay as they were.
void fillAsStrip(QWidget *widget, quint32 background)
{
    widget->setAutoFillBackground(true);
    QPalette strip = widget->palette();
    strip.setColor(QPalette::Window, fromOleColour(background));
    strip.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(strip);
}

} // namespace toolkit
