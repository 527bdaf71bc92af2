// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Names and descriptions for assistive technology. A screen reader reads a control by its
// accessible name (what it is) and description (what it does); neither may be an internal
// name, nor give away the answer to the question on show.
void describe(QWidget *control, const QString &name, const QString &description = {});

// Says text through control: the control's description becomes the text and the change is
// announced to assistive technology, once, even when the text is the same as before. A
// screen reader reads it out at once when the control has the focus; changes elsewhere it
// ignores.
void announce(QWidget *control, const QString &text);

} // namespace toolkit
