// SPDX-License-Identifier: LGPL-3.0-or-later
#include "component/Guid.h"

namespace component {

std::optional<Guid> Guid::parse(QStringView text)
{
    // QUuid also takes the form without braces; identities here are always braced.
    if (text.size() != 38 || !text.startsWith(u'{') || !text.endsWith(u'}'))
        return std::nullopt;
    const QUuid uuid = QUuid::fromString(text);
    if (uuid.isNull() && text != u"{00000000-0000-0000-0000-000000000000}")
        return std::nullopt;
    return Guid(uuid);
}

QString Guid::toString() const
{
    return m_uuid.toString(QUuid::WithBraces).toUpper();
}

} // namespace component
