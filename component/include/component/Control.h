// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "component/ErrorCode.h"
#include "component/PropertyBag.h"
#include "component/Site.h"

#include <QVariant>
#include <QVariantList>

class QWidget;

namespace component {

enum class InvokeKind { Get, Put, Method };

struct InvokeResult
{
    QVariant value;                       // what a Get or a Method returned
    ErrorCode error = ErrorCode::None;

    bool ok() const { return error == ErrorCode::None; }
};

// A visual control as its host sees it. Every entry point returns its failure as an
// ErrorCode; none throws. The control is its widget: it belongs to the widget's parent,
// and deleting the widget deletes the control.
class Control
{
public:
    virtual ~Control() = default;

    virtual QWidget *widget() = 0;

    // One of these two comes right after creation: a new instance takes its defaults,
    // a saved one reads its properties.
    virtual ErrorCode initNew() = 0;
    virtual ErrorCode load(const PropertyBag &bag) = 0;

    // Writes the properties that differ from their defaults.
    virtual ErrorCode save(PropertyBag &bag) const = 0;

    // The late-bound call: read or write a property, or call a method, by dispatch identifier.
    virtual InvokeResult invoke(DispId member, InvokeKind kind, const QVariantList &args = {}) = 0;
};

} // namespace component
