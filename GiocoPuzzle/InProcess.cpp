// SPDX-License-Identifier: LGPL-3.0-or-later
// A program that links the library registers its class factory in-process, so the component
// runtime makes GiocoPuzzle by class identity without a components folder.
#include <QtPlugin>

Q_IMPORT_PLUGIN(PuzzleLibrary)
