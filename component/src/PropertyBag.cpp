// SPDX-License-Identifier: LGPL-3.0-or-later
#include "component/PropertyBag.h"

namespace component {

// Keeps named values in the order they were first written, leaving out those equal to their
// default. Reading and writing both find a key through indexOf, so its case does not matter.
PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    for (const auto &[key, value] : entries)
        write(key, value);
}

QVariant PropertyBag::read(const QString &key, const QVariant &defaultValue) const
{
    const qsizetype i = indexOf(key);
    return i >= 0 ? m_entries.at(i).second : defaultValue;
}

void PropertyBag::write(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    const qsizetype i = indexOf(key);
    // Numbers of different widths compare by value: a 16-bit 2 equals an int 2.
    if (value == defaultValue) {
        // The entry is dropped, not stored, so a later read returns whatever default its caller
        // passes.
        if (i >= 0)
            m_entries.removeAt(i);
    } else if (i >= 0) {
        // The entry keeps its place but takes the new spelling: writing "rows" over "Rows" changes
        // what keys returns.
        m_entries[i] = {key, value};
    } else {
        m_entries.append({key, value});
    }
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto &entry : m_entries)
        result.append(entry.first);
    return result;
}

qsizetype PropertyBag::indexOf(const QString &key) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace component
