// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace toolkit {

// The folder that holds the program, without a trailing separator. Clips, region pictures and
// components are found relative to it, whatever the working directory and however the
// program was started (a symbolic link resolves to the real folder).
QString programFolder();

// Tests point the program at a folder of their own; an empty path restores the real one.
void setProgramFolder(const QString &folder);

} // namespace toolkit
