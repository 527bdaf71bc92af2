// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// The control's texts (the names and descriptions a screen reader reads) are written in
// their source language (locale it). Their translations are compiled into the library
// itself, so every host hears the control in its own language wherever it found the
// library: a program's components/, a developer's install, Qt Designer, a QML import.
namespace traduzioni {

// Installs into the application the translation for the languages of the default locale
// (QLocale()), once for each locale a control is made under; none for the source language, nor for a
// language the library has no translation for. Every new game calls it.
void installa();

} // namespace traduzioni
