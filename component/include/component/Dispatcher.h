// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "component/ClassInfo.h"
#include "component/Control.h"

#include <QMetaProperty>
#include <QObject>

namespace component {

// Q_CLASSINFO(LateBoundPrefix, "dispatch") makes the dispatcher look for a member X as
// dispatchX first, so a control can keep Qt-typed properties under the published names.
inline constexpr char LateBoundPrefix[] = "LateBoundPrefix";

// Late binding for a control built on Qt's meta-object system: the members of the class
// description are the object's Q_PROPERTYs, Q_INVOKABLE methods and argument-less signals
// of the same names, so the table of dispatch identifiers lives only in the description.
// A control may carry members under prefixed names instead (see LateBoundPrefix).
class Dispatcher
{
public:
    // Delivers the object's signals that are named after events to site, by identifier.
    Dispatcher(const ClassInfo &description, QObject *object, Site *site);
    Dispatcher(const Dispatcher &) = delete;
    Dispatcher &operator=(const Dispatcher &) = delete;

    // The first member of the description that meta lacks, in words; empty when all fit.
    static QString mismatch(const ClassInfo &description, const QMetaObject &meta);

    // The Q_PROPERTY that carries the property member late-bound; invalid when there is none.
    static QMetaProperty lateBoundProperty(const QMetaObject &meta, const QString &member);

    InvokeResult invoke(DispId member, InvokeKind kind, const QVariantList &args) const;

private:
    QVariant call(DispId member, InvokeKind kind, const QVariantList &args) const;

    ClassInfo m_description;
    QObject *m_object;
};

} // namespace component
