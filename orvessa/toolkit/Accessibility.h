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
// announced to assistive technology, which reads it out at once. Used for the feedback of an
// answer, which sighted children get from a face, a sound and a count.
void announce(QWidget *control, const QString &text);

} // namespace toolkit
