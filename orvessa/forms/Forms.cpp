// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include "FormAvvio.h"
#include "FormMenu.h"
#include "FormOrvessa1.h"
#include "FormPuzzle.h"
#include "FormColora.h"
#include "FormOrvessa3.h"
#include "FormOrvessa5.h"
#include "WindowNames.h"
#include "toolkit/WindowRegistry.h"

void registerForms()
{
    auto &registry = toolkit::windows();
    registry.registerWindow(windowName::Start, [] { return new FormAvvio; });
    registry.registerWindow(windowName::Menu, [] { return new FormMenu; });
    registry.registerWindow(windowName::LearnNames, [] { return new FormOrvessa1; });
    registry.registerWindow(windowName::Colour, [] { return new FormOrvessa2; });
    registry.registerWindow(windowName::Rebuild, [] { return new FormOrvessa3; });
    registry.registerWindow(windowName::Capitals, [] { return new FormOrvessa4; });
    registry.registerWindow(windowName::Match, [] { return new FormOrvessa5; });
    registry.registerWindow(windowName::Puzzle, [] { return new FormPuzzle; });
}
