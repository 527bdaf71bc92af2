// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "WindowRegistry.h"

#include <QCoreApplication>

namespace toolkit {

namespace {
// Ends the program by destroying the windows first and then calling the stored ender, or leaving
// the event loop with code 0 when none is set.
std::function<void()> &ender()
{
    static std::function<void()> current;
    return current;
}
} // namespace

void endProgram()
{
    windows().destroyAll();
    if (ender())
        ender()();
    else
        QCoreApplication::exit(0);
}

void setProgramEnder(std::function<void()> newEnder)
{
    ender() = std::move(newEnder);
}

} // namespace toolkit
