// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes every window of the program known to the window registry by its name.
void registerForms();
