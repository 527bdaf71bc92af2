// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include <QAccessible>
#include <QWidget>

namespace toolkit {

void describe(QWidget *control, const QString &name, const QString &description)
{
    control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

void announce(QWidget *control, const QString &text)
{
    // The toolkit has no announcement event of its own: a changed description on a shown
    // control is what screen readers pick up and read. A new description sends the change
    // by itself; the same text again would send nothing, so its change is sent here: once
    // either way, for a screen reader says every change it hears.
    if (control->accessibleDescription() != text) {
        control->setAccessibleDescription(text);
        return;
    }
    QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace toolkit
