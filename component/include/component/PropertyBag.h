// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace component {

// The saved properties of one control: named values in the order they were written.
// Keys are compared without regard to case, so a layout that keeps "righe" fills "Righe".
class PropertyBag
{
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> entries);

    // The value saved under key, or defaultValue when there is none.
    QVariant read(const QString &key, const QVariant &defaultValue = {}) const;

    // Saves value under key only when it differs from defaultValue; a value equal to the
    // default takes away what the key held, so the bag never keeps a default.
    void write(const QString &key, const QVariant &value, const QVariant &defaultValue = {});

    bool contains(const QString &key) const { return indexOf(key) >= 0; }
    QStringList keys() const;
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    qsizetype indexOf(const QString &key) const;

    QList<std::pair<QString, QVariant>> m_entries;
};

} // namespace component
