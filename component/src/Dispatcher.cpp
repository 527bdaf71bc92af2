// SPDX-License-Identifier: LGPL-3.0-or-later
#include "component/Dispatcher.h"

#include "EventRelay.h"
#include "component/Variant.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <vector>

namespace component {
namespace {

// Lets a caller holding only a class description and dispatch identifiers read, write and call
// members of a QObject through Qt's meta-object system. Construction connects the described events
// to an EventRelay, while invoke runs call under guarded, so that a Failure thrown on the way
// comes back as an error code. Both mismatch and call find members through the same index helpers,
// so a description that passes the check names members that call can find. Types and argument
// counts are examined only when a call is made.
[[noreturn]] void fail(ErrorCode code) { throw Failure(code); }

bool isVariant(QMetaType type) { return type == QMetaType::fromType<QVariant>(); }

// Where a meta-call reads or writes a value held in storage: a value of the exact type
// inside it, or, for a QVariant-typed member, the QVariant itself.
void *slotFor(QVariant &storage, QMetaType type) { return isVariant(type) ? &storage : storage.data(); }

// Scans from index 0, where inherited methods come first, and ignores parameters, so among
// overloads the lowest index wins. Methods that are not public do not count, and -1 means none was
// found.
int methodIndex(const QMetaObject &meta, const QString &name, QMetaMethod::MethodType type)
{
    const QByteArray wanted = name.toLatin1();
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.name() == wanted && method.methodType() == type && method.access() == QMetaMethod::Public)
            return i;
    }
    return -1;
}

// The empty parentheses restrict the match to a signal signature without parameters: an event
// Click is looked up as "Click()". The result is -1 if there is none.
int signalIndex(const QMetaObject &meta, const QString &name)
{
    return meta.indexOfSignal(QByteArray(name.toLatin1() + "()"));
}

// The name under which the object carries a member late-bound. A control whose Qt properties
// have Qt's types (int, QColor, QPixmap) for forms and editors carries the late-bound ones,
// with the description's types, under a prefix it names in Q_CLASSINFO(LateBoundPrefix, ...);
// a member without a prefixed counterpart is carried under its own name.
QByteArray lateBoundName(const QMetaObject &meta, const QString &member)
{
    const QByteArray name = member.toLatin1();
    const int info = meta.indexOfClassInfo(LateBoundPrefix);
    if (info < 0)
        return name;
    // With a class info value of "x_", the member Rows is tried as "x_Rows" first.
    const QByteArray prefixed = meta.classInfo(info).value() + name;
    const bool carried = meta.indexOfProperty(prefixed.constData()) >= 0
                         || methodIndex(meta, QString::fromLatin1(prefixed), QMetaMethod::Method) >= 0
                         || methodIndex(meta, QString::fromLatin1(prefixed), QMetaMethod::Slot) >= 0;
    return carried ? prefixed : name;
}

int propertyIndex(const QMetaObject &meta, const QString &member)
{
    return meta.indexOfProperty(lateBoundName(meta, member).constData());
}

// A plain invokable method is preferred to a slot of the same name; the slot is looked for only
// when the first search gives -1.
int invokableIndex(const QMetaObject &meta, const QString &member)
{
    const QString name = QString::fromLatin1(lateBoundName(meta, member));
    const int method = methodIndex(meta, name, QMetaMethod::Method);
    return method >= 0 ? method : methodIndex(meta, name, QMetaMethod::Slot);
}

} // namespace

Dispatcher::Dispatcher(const ClassInfo &description, QObject *object, Site *site)
    : m_description(description), m_object(object)
{
    // The relay is a child of the object and dies with it, so no pointer to it is kept here.
    auto *relay = new EventRelay(site, object);
    for (const Member &member : description.members) {
        // An event without a matching signal is passed over here; mismatch is what reports it.
        const int index = member.kind == MemberKind::Event ? signalIndex(*object->metaObject(), member.name) : -1;
        if (index >= 0)
            relay->relaySignal(index, member.dispid);
    }
}

// Returns a sentence about the first member the meta-object lacks, or an empty string when all are
// present. Registry::create relies on the empty string to accept a control.
QString Dispatcher::mismatch(const ClassInfo &description, const QMetaObject &meta)
{
    for (const Member &member : description.members) {
        switch (member.kind) {
        case MemberKind::Property:
            if (propertyIndex(meta, member.name) < 0)
                return QStringLiteral("%1 has no property %2").arg(QLatin1String(meta.className()), member.name);
            break;
        case MemberKind::Method:
            if (invokableIndex(meta, member.name) < 0)
                return QStringLiteral("%1 has no method %2").arg(QLatin1String(meta.className()), member.name);
            break;
        case MemberKind::Event:
            if (signalIndex(meta, member.name) < 0)
                return QStringLiteral("%1 has no event %2").arg(QLatin1String(meta.className()), member.name);
            break;
        }
    }
    return {};
}

// A name that is not found gives index -1 and so an invalid QMetaProperty, which callers must test
// with isValid().
QMetaProperty Dispatcher::lateBoundProperty(const QMetaObject &meta, const QString &member)
{
    return meta.property(propertyIndex(meta, member));
}

InvokeResult Dispatcher::invoke(DispId member, InvokeKind kind, const QVariantList &args) const
{
    InvokeResult result;
    result.error = guarded([&] { result.value = call(member, kind, args); });
    if (!result.ok())
        result.value.clear();
    return result;
}

// The calls go straight to the object's own qt_metacall, so that a Failure thrown by a
// setter or a method unwinds only through the control's code and ours.
QVariant Dispatcher::call(DispId id, InvokeKind kind, const QVariantList &args) const
{
    const Member *member = m_description.member(id);
    if (!member)
        fail(ErrorCode::MemberNotFound);
    const QMetaObject &meta = *m_object->metaObject();

    if (member->kind == MemberKind::Property) {
        const QMetaProperty property = lateBoundProperty(meta, member->name);
        // A property cannot be called as a method. Kinds other than Get and Method go on to the
        // write below.
        if (!property.isValid() || kind == InvokeKind::Method)
            fail(ErrorCode::MemberNotFound);
        int status = -1;
        int flags = 0;
        if (kind == InvokeKind::Get) {
            if (!args.isEmpty())
                fail(ErrorCode::WrongArguments);
            // The meta-call assigns through a raw pointer, so the storage must already hold a
            // constructed value of the property's exact type. A QVariant-typed property is
            // assigned to the QVariant itself.
            QVariant value = isVariant(property.metaType()) ? QVariant() : QVariant(property.metaType());
            void *argv[] = {slotFor(value, property.metaType()), nullptr, &status};
            m_object->qt_metacall(QMetaObject::ReadProperty, property.propertyIndex(), argv);
            return value;
        }
        // A write takes exactly one value; a read-only property gives WrongArguments, not
        // MemberNotFound.
        if (args.size() != 1 || !property.isWritable())
            fail(ErrorCode::WrongArguments);
        // Conversion comes before the setter runs, so a value that does not fit leaves the
        // property untouched. For an int property, 2.5 arrives as 2.
        QVariant value = coerce(args.first(), property.metaType());
        void *argv[] = {slotFor(value, property.metaType()), nullptr, &status, &flags};
        m_object->qt_metacall(QMetaObject::WriteProperty, property.propertyIndex(), argv);
        return {};
    }

    // Event members get here too. Signals are not among the method types searched, so they end in
    // MemberNotFound unless a method or slot shares the name.
    const int index = invokableIndex(meta, member->name);
    if (index < 0 || kind != InvokeKind::Method)
        fail(ErrorCode::MemberNotFound);
    const QMetaMethod method = meta.method(index);
    if (args.size() != method.parameterCount())
        fail(ErrorCode::WrongArguments);

    // All arguments are converted before the method runs, so a bad one stops the call without side
    // effects. The list is also complete before pointers into it are taken, since a later append
    // could move its elements.
    QVariantList converted;
    for (int i = 0; i < args.size(); ++i)
        converted.append(coerce(args.at(i), method.parameterMetaType(i)));
    const QMetaType returnType = method.returnMetaType();
    const bool returnsValue = returnType.id() != QMetaType::Void;
    QVariant result = returnsValue && !isVariant(returnType) ? QVariant(returnType) : QVariant();

    std::vector<void *> argv;
    // Entry 0 is the place for the return value, null for a void method, and the arguments follow
    // from entry 1. A method with two parameters therefore gets three entries.
    argv.push_back(returnsValue ? slotFor(result, returnType) : nullptr);
    for (int i = 0; i < converted.size(); ++i)
        argv.push_back(slotFor(converted[i], method.parameterMetaType(i)));
    m_object->qt_metacall(QMetaObject::InvokeMetaMethod, index, argv.data());
    return result;
}

} // namespace component
