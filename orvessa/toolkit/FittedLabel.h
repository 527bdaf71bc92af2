// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace toolkit {

// A one-line label whose text stays whole: a text wider than the box is drawn in a smaller
// size of the label's font, just small enough to fit, instead of being cut at both ends.
// Texts that fit keep the font as designed. The font is sized in pixels, as layout fonts are.
class FittedLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The font the current text is drawn in.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The boxed label of the exercise windows: white, with a single-line border and its text
// centred in bold Arial of the given size, placed at a layout position in twips.
FittedLabel *boxedLabel(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &twips, double points);

} // namespace toolkit
