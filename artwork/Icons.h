// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The small pictures of the program and of the puzzle control, drawn for children: bold
// shapes, bright colours, at most 16 colours each, transparent around the figure.
namespace artwork {

QImage flagIcon(int size);        // the flag of Orvessa on its pole, 32 or 16 pixels
QImage wavingIcon();              // a child waving goodbye, 32 x 32
QImage happyFaceIcon();           // yellow face, smiling with an open mouth, 32 x 32
QImage sadFaceIcon();             // yellow face, sad, with a tear, 32 x 32
QImage arrowCursor();             // white arrow with grey rim and black shadow, 32 x 32
QImage toolboxBitmap();           // a small window with a pencil, 16 x 15, 16 colours

// The program's icons as designed, smooth and in full colour at any size (stretched to it
// when it is not square): what a screen of high density shows instead of the 32-pixel files.
// The speaker (a loudspeaker sending out sound waves) marks the control that says the
// question again; it ships in no file and is always drawn.
enum class Icon { Flag, Waving, HappyFace, SadFace, Speaker };
QImage iconPicture(Icon icon, QSize size);

} // namespace artwork
