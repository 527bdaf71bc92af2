// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "component/ClassInfo.h"
#include "component/Control.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace component {

// The component libraries registered in one folder. A library is registered by lying in
// the folder with a readable description; the registry reads the descriptions without
// loading any library, and loads a library only to create one of its controls. Loaded
// libraries stay loaded for the life of the process, since their controls run their code.
// Libraries linked into the program (Qt static plugins exporting the class factory, as the
// library OrvessaPuzzle does) are registered too, with an empty library path; an empty
// folder means those alone.
class Registry
{
public:
    explicit Registry(const QString &folder);

    QString folder() const { return m_folder; }
    QList<ClassInfo> classes() const { return m_classes; }
    std::optional<ClassInfo> find(const Guid &clsid) const;

    // Files of the folder that are not usable component libraries, each with the reason.
    QStringList problems() const { return m_problems; }

    // A new control of the class, child of parent, talking to site; nullptr when it cannot
    // be made, with the reason in *error, on one line. The control still needs initNew() or
    // load().
    Control *create(const Guid &clsid, Site *site, QWidget *parent, QString *error = nullptr) const;

private:
    void scan(const QString &path);
    QString whyNoClass() const;

    QString m_folder;
    QList<ClassInfo> m_classes;
    QStringList m_problems;
};

} // namespace component
