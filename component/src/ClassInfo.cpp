// SPDX-License-Identifier: LGPL-3.0-or-later
#include "component/ClassInfo.h"

#include <QJsonArray>
#include <QJsonValue>
#include <stdexcept>

namespace component {
namespace {

// A malformed description; caught below and turned into the error text.
struct Malformed : std::runtime_error
{
    // toStdString() encodes as UTF-8 and the handler decodes with fromStdString(), so names and
    // values quoted in the message survive beyond ASCII.
    explicit Malformed(const QString &what) : std::runtime_error(what.toStdString()) {}
};

// An absent key yields an undefined value, which is not a string, so it fails just like a value of
// the wrong type. An empty string passes.
QString text(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        throw Malformed(QStringLiteral("\"%1\" is missing or not text").arg(QLatin1String(key)));
    return value.toString();
}

Guid guid(const QJsonObject &object, const char *key)
{
    const QString value = text(object, key);
    const auto parsed = Guid::parse(value);
    if (!parsed)
        throw Malformed(QStringLiteral("\"%1\" is not a braced GUID: %2").arg(QLatin1String(key), value));
    return *parsed;
}

// Numbers are written in hexadecimal text ("0x68030006") or as plain JSON numbers.
qint64 number(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble())
        return qint64(value.toDouble());
    bool ok = false;
    // Base 0 picks the base from the prefix: "0x10" is 16, "10" is 10 and "010" is octal 8. An
    // absent key gives an empty string, which fails to parse and so is refused.
    const qint64 parsed = value.toString().toLongLong(&ok, 0);
    if (!ok)
        throw Malformed(QStringLiteral("\"%1\" is missing or not a number").arg(QLatin1String(key)));
    return parsed;
}

TypeLibraryInfo readTypeLibrary(const QJsonObject &object)
{
    TypeLibraryInfo library;
    library.name = text(object, "name");
    // Optional, unlike the name: an absent help text is left empty.
    library.help = object.value(QLatin1String("help")).toString();
    library.guid = guid(object, "guid");
    const QStringList version = text(object, "version").split(u'.');
    bool majorOk = false;
    bool minorOk = version.size() == 2;
    library.majorVersion = version.value(0).toInt(&majorOk);
    library.minorVersion = version.value(1).toInt(&minorOk);
    if (!majorOk || !minorOk)
        throw Malformed(QStringLiteral("\"version\" is not major.minor"));
    library.locale = int(number(object, "locale"));
    return library;
}

// Appends to the caller's list, so one list can collect several interfaces. With kind Event every
// entry becomes an event; otherwise each entry must state its own kind.
InterfaceInfo readInterface(const QJsonObject &object, MemberKind kind, QList<Member> &members)
{
    InterfaceInfo info;
    info.name = text(object, "name");
    info.iid = guid(object, "iid");
    for (const QJsonValue flag : object.value(QLatin1String("flags")).toArray())
        info.flags.append(flag.toString());
    for (const QJsonValue value : object.value(QLatin1String("members")).toArray()) {
        const QJsonObject entry = value.toObject();
        Member member;
        member.name = text(entry, "name");
        // Going through quint32 keeps the low 32 bits, so an identifier written as "0xFFFFFFFF"
        // (4294967295) becomes -1, the same as one written as -1.
        member.dispid = DispId(quint32(number(entry, "dispid")));
        member.help = entry.value(QLatin1String("help")).toString();
        member.kind = kind;
        // Event entries need no "kind", and one that is present is not read. For the others the
        // match is exact, so "Property" is refused.
        if (kind != MemberKind::Event) {
            const QString memberKind = text(entry, "kind");
            if (memberKind == u"property")
                member.kind = MemberKind::Property;
            else if (memberKind == u"method")
                member.kind = MemberKind::Method;
            else
                throw Malformed(QStringLiteral("member %1 has an unknown kind %2").arg(member.name, memberKind));
        }
        members.append(member);
    }
    return info;
}

ClassInfo readClass(const QJsonObject &object, const TypeLibraryInfo &library)
{
    ClassInfo info;
    info.name = text(object, "name");
    info.clsid = guid(object, "clsid");
    info.progId = text(object, "progId");
    info.isControl = object.value(QLatin1String("control")).toBool();
    info.statusFlags = quint32(number(object, "statusFlags"));
    info.toolboxImage = int(number(object, "toolboxImage"));
    // The order of these two calls puts properties and methods ahead of events in members. An
    // absent interface object reads as an empty one and fails on its missing name, so both are
    // required.
    info.defaultInterface = readInterface(object.value(QLatin1String("defaultInterface")).toObject(),
                                          MemberKind::Property, info.members);
    info.eventInterface = readInterface(object.value(QLatin1String("eventInterface")).toObject(),
                                        MemberKind::Event, info.members);
    info.typeLibrary = library;
    return info;
}

} // namespace

// The pointer leads into members, so it holds only while that list is alive and unchanged. The
// first match wins if an identifier repeats.
const Member *ClassInfo::member(DispId dispid) const
{
    // Events have identifiers of their own interface, which may repeat these.
    for (const Member &m : members) {
        if (m.dispid == dispid && m.kind != MemberKind::Event)
            return &m;
    }
    return nullptr;
}

const Member *ClassInfo::member(const QString &name) const
{
    for (const Member &m : members) {
        if (m.kind != MemberKind::Event && m.name.compare(name, Qt::CaseInsensitive) == 0)
            return &m;
    }
    return nullptr;
}

// All or nothing: one malformed class discards those already read. On success *error is left as it
// was, and error may be null.
QList<ClassInfo> readClassDescriptions(const QJsonObject &metaData, QString *error)
{
    QList<ClassInfo> classes;
    try {
        const TypeLibraryInfo library = readTypeLibrary(metaData.value(QLatin1String("typeLibrary")).toObject());
        for (const QJsonValue value : metaData.value(QLatin1String("classes")).toArray())
            classes.append(readClass(value.toObject(), library));
        // A "classes" value that is absent or not an array reads as an empty array and ends up
        // here.
        if (classes.isEmpty())
            throw Malformed(QStringLiteral("no class is described"));
    } catch (const Malformed &malformed) {
        if (error)
            *error = QString::fromStdString(malformed.what());
        return {};
    }
    return classes;
}

} // namespace component
