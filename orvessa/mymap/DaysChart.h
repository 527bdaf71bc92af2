// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Knowledge.h"

#include <QDate>
#include <QList>
#include <QWidget>

// The last weeks of a player's play as a small picture, for a parent to read at a glance:
// one place a day, today's at the right; a day played has a bar as tall as the place, grey,
// filled blue from the foot as far as its questions were answered right at the first try. A
// day not played leaves its place empty, so a week of pause shows as one. Drawn in device
// pixels, with no smoothing: every edge is sharp at any density and any size.
//
// It is one stop of Tab, and a listener hears what it shows in words.
class DaysChart : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Weeks = 4;
    static constexpr int Days = Weeks * 7;

    // A day played, at its place: 0 the oldest, Days - 1 today.
    struct Bar
    {
        int place = 0;
        int questions = 0;      // questions met that day: their first answers
        int rightAtFirstTry = 0;

        bool operator==(const Bar &) const = default;
    };

    explicit DaysChart(QWidget *parent = nullptr);

    // The days played (of any time; those of the last Days days ending today are shown).
    void setDays(const QList<store::Knowledge::Day> &days, QDate today);
    const QList<Bar> &bars() const { return m_bars; }

    // The colours drawn, and nothing else: the ground, the empty part of a bar, its filled
    // part, the lines between the weeks, the frame, and the frame's yellow band while the
    // chart has the focus (the keyboard's ring of the maps).
    static const QColor Ground;
    static const QColor Rest;
    static const QColor Right;
    static const QColor WeekLine;
    static const QColor Frame;
    static const QColor Focus;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void describeForListener();

    QList<Bar> m_bars;
};
