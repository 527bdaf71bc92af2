// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "component/ClassInfo.h"
#include "component/Control.h"

#include <QtPlugin>

class QWidget;

namespace component {

// The root object of a component library: it makes the controls its metadata describes.
// A library hands its loading over to the runtime by exporting this interface as a Qt plugin
// with Q_PLUGIN_METADATA(IID ClassFactory_iid FILE "<its description>.json").
class ClassFactory
{
public:
    virtual ~ClassFactory() = default;

    // A new control of the described class, child of parent, or nullptr when this library
    // does not make that class.
    virtual Control *createControl(const ClassInfo &description, Site *site, QWidget *parent) = 0;
};

} // namespace component

#define ClassFactory_iid "org.orvessa.component.ClassFactory/1.0"
Q_DECLARE_INTERFACE(component::ClassFactory, ClassFactory_iid)
