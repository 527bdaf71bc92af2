// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "component/Guid.h"
#include "component/Site.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The description of a component library and its classes, as its metadata holds it: the
// type library, and for every class its identities, its interfaces and their members.
namespace component {

struct TypeLibraryInfo
{
    QString name;
    QString help;
    Guid guid;
    int majorVersion = 0;
    int minorVersion = 0;
    int locale = 0;
};

enum class MemberKind { Property, Method, Event };

struct Member
{
    QString name;
    DispId dispid = 0;
    MemberKind kind = MemberKind::Property;
    QString help;
};

struct InterfaceInfo
{
    QString name;
    Guid iid;
    QStringList flags;      // "dual", "dispatch", "hidden"
};

struct ClassInfo
{
    QString name;
    Guid clsid;
    QString progId;
    bool isControl = false;
    quint32 statusFlags = 0;   // the control's OLEMISC flags
    int toolboxImage = 0;      // resource number of the toolbox bitmap
    InterfaceInfo defaultInterface;
    InterfaceInfo eventInterface;
    QList<Member> members;     // properties and methods of the default interface, then events
    TypeLibraryInfo typeLibrary;
    QString libraryPath;       // the file the description was read from

    // The property or method of the default interface with this identifier, if any.
    const Member *member(DispId dispid) const;
    // The property or method of the default interface with this name (case-insensitive, as
    // late binding resolves names), if any.
    const Member *member(const QString &name) const;
};

// The classes a library describes in its metadata (the object a library puts in its plugin
// metadata). Returns no class and sets *error when the description is incomplete.
QList<ClassInfo> readClassDescriptions(const QJsonObject &metaData, QString *error);

} // namespace component
