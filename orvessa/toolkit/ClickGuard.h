// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;

namespace toolkit {

// One answer for a double click. A child who double-clicks the button of an answer would
// otherwise answer twice, and the second click, landing on the button just answered, would
// count as a wrong answer after the right one. The guard ignores a press on the button last
// clicked with the mouse that comes within the desktop's double-click interval of that click,
// together with its double-click and release. A later click, or a click on another button,
// counts as usual; keys are not touched.
//
// Times are the mouse events' own time stamps, as the desktop itself tells a double click.
class ClickGuard : public QObject
{
    Q_OBJECT
public:
    explicit ClickGuard(QObject *parent);

    void guard(QAbstractButton *button);

    // How many presses were ignored so far.
    int ignored() const { return m_ignored; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QObject> m_lastClicked;
    quint64 m_lastClickedAt = 0;
    bool m_swallowing = false;
    int m_ignored = 0;
};

} // namespace toolkit
