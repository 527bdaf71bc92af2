// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include "FormAvvio.h"
#include "FormMenu.h"
#include "FormOrvessa1.h"
#include "FormPuzzle.h"
#include "FormColora.h"
#include "FormOrvessa3.h"
#include "FormOrvessa5.h"
#include "toolkit/WindowRegistry.h"

void registerForms()
{
    auto &registry = toolkit::windows();
    registry.registerWindow(QStringLiteral("FormAvvio"), [] { return new FormAvvio; });
    registry.registerWindow(QStringLiteral("FormMenu"), [] { return new FormMenu; });
    registry.registerWindow(QStringLiteral("FormOrvessa1"), [] { return new FormOrvessa1; });
    registry.registerWindow(QStringLiteral("FormOrvessa2"), [] { return new FormOrvessa2; });
    registry.registerWindow(QStringLiteral("FormOrvessa3"), [] { return new FormOrvessa3; });
    registry.registerWindow(QStringLiteral("FormOrvessa4"), [] { return new FormOrvessa4; });
    registry.registerWindow(QStringLiteral("FormOrvessa5"), [] { return new FormOrvessa5; });
    registry.registerWindow(QStringLiteral("FormPuzzle"), [] { return new FormPuzzle; });
}
