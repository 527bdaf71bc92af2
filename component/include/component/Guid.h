// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUuid>
#include <optional>

namespace component {

// A class, interface or type library identity, written in the braced upper-case form
// "{91392198-9ADF-11D3-8C57-0000B493DEB7}" wherever it is stored or shown.
class Guid
{
public:
    Guid() = default;

    // Reads the braced form; the braces are required, letters may be of either case.
    static std::optional<Guid> parse(QStringView text);

    QString toString() const;
    bool isNull() const { return m_uuid.isNull(); }

    friend bool operator==(const Guid &a, const Guid &b) { return a.m_uuid == b.m_uuid; }
    friend bool operator!=(const Guid &a, const Guid &b) { return !(a == b); }
    friend size_t qHash(const Guid &guid, size_t seed = 0) { return qHash(guid.m_uuid, seed); }

private:
    explicit Guid(const QUuid &uuid) : m_uuid(uuid) {}

    QUuid m_uuid;
};

} // namespace component
