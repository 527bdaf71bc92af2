// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <component/ClassFactory.h>

#include <QObject>

// The library Puzzle as the component runtime loads it. Its class description (identities,
// interfaces, dispatch identifiers, help strings) is Puzzle.json, embedded as the plugin's
// metadata: lying in the components folder is its registration, and the runtime reads it
// there without loading the library. Loading hands over to the runtime through this factory.
class PuzzleLibrary : public QObject, public component::ClassFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ClassFactory_iid FILE "Puzzle.json")
    Q_INTERFACES(component::ClassFactory)

public:
    component::Control *createControl(const component::ClassInfo &description, component::Site *site,
                                      QWidget *parent) override;
};
