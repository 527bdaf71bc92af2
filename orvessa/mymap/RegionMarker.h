// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Leitner.h"

#include <QAbstractButton>

// A region of "La mia mappa" as a control: a small marker standing on the region, with the
// sign of its state, that takes the focus from Tab and the arrow keys and is named with the
// region and its state for a listener ("Molise: da ripassare"). A click or Space says the
// same aloud.
class RegionMarker : public QAbstractButton
{
    Q_OBJECT
public:
    RegionMarker(int region, QWidget *parent);

    int region() const { return m_region; }
    store::Leitner::State state() const { return m_state; }

    // The state shown, and the words a listener hears for it.
    void setState(store::Leitner::State state, const QString &named);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const int m_region;
    store::Leitner::State m_state = store::Leitner::State::Unknown;
};
