// SPDX-License-Identifier: LGPL-3.0-or-later
#include "PuzzleLibrary.h"

#include "GiocoPuzzle.h"

// Makes a GiocoPuzzle only when the description's name equals the class name in Qt's meta-object;
// otherwise returns null, which callers must handle.
component::Control *PuzzleLibrary::createControl(const component::ClassInfo &description,
                                                 component::Site *site, QWidget *parent)
{
    if (description.name != QLatin1String(GiocoPuzzle::staticMetaObject.className()))
        return nullptr;
    return new GiocoPuzzle(description, site, parent);
}
