// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

#include <QAction>
#include <QMenuBar>
#include <QtTest>

namespace testing {

// Clicks a command on a window's menu bar, as the child does.
inline void clickMenuCommand(toolkit::Window *window, QAction *command)
{
    QMenuBar *bar = window->menuBar();
    QVERIFY(bar && bar->actions().contains(command));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(command).center());
}

} // namespace testing
