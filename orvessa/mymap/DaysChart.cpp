// SPDX-License-Identifier: GPL-3.0-or-later
#include "DaysChart.h"

#include "KnowledgeLook.h"
#include "toolkit/Window.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

const QColor DaysChart::Ground(255, 255, 255);
const QColor DaysChart::Rest(0xD9, 0xD9, 0xD9);
const QColor DaysChart::Right = knowledgeLook::colour(knowledgeLook::State::Known);
const QColor DaysChart::WeekLine(0xA0, 0xA0, 0xA0);
const QColor DaysChart::Frame(0, 0, 0);
const QColor DaysChart::Focus(255, 230, 0);

DaysChart::DaysChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Giorni"));
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Le ultime %1 settimane").arg(Weeks));
    describeForListener();
}

void DaysChart::setDays(const QList<store::Knowledge::Day> &days, QDate today)
{
    m_bars.clear();
    for (const store::Knowledge::Day &day : days) {
        const qint64 ago = day.day.daysTo(today);
        if (ago >= 0 && ago < Days)
            m_bars.append({int(Days - 1 - ago), day.firstTries, day.rightAtFirstTry});
    }
    describeForListener();
    update();
}

void DaysChart::describeForListener()
{
    int questions = 0;
    int right = 0;
    for (const Bar &bar : std::as_const(m_bars)) {
        questions += bar.questions;
        right += bar.rightAtFirstTry;
    }
    setAccessibleDescription(m_bars.isEmpty()
                                 ? tr("Nessun giorno di gioco")
                                 : tr("Giorni di gioco: %1. Domande giuste al primo tentativo: %2 su %3.")
                                       .arg(m_bars.size())
                                       .arg(right)
                                       .arg(questions));
}

void DaysChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const double screen = devicePixelRatioF();
    painter.scale(1 / screen, 1 / screen);
    const QRect device(0, 0, int(std::lround(width() * screen)), int(std::lround(height() * screen)));
    // A designed pixel in whole device pixels: every edge below falls on one.
    const int unit = std::max(1, int(std::lround(toolkit::deviceRatio(this))));

    // A thin frame; with the focus, the keyboard's ring of the maps in its place, as thick
    // as three of it. The bars stand in the same place either way.
    painter.fillRect(device, Frame);
    if (hasFocus()) {
        painter.fillRect(device.adjusted(unit, unit, -unit, -unit), Focus);
        painter.fillRect(device.adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit), Frame);
        painter.fillRect(device.adjusted(3 * unit, 3 * unit, -3 * unit, -3 * unit), Ground);
    } else {
        painter.fillRect(device.adjusted(unit, unit, -unit, -unit), Ground);
    }
    const QRect inner = device.adjusted(5 * unit, 5 * unit, -5 * unit, -5 * unit);
    if (inner.width() < Days || inner.height() < 2)
        return;

    // Where a place (counted in days, fractions too) begins, in whole device pixels. A bar
    // leaves a little of its place free on either side; the lines between the weeks stand
    // there.
    const double place = double(inner.width()) / Days;
    const auto at = [&inner, place](double days) { return inner.left() + int(std::lround(days * place)); };
    for (int week = 1; week < Weeks; ++week)
        painter.fillRect(QRect(at(week * 7) - unit / 2, inner.top(), unit, inner.height()), WeekLine);
    for (const Bar &bar : std::as_const(m_bars)) {
        const int left = at(bar.place + 0.15);
        const QRect column(left, inner.top(), std::max(unit, at(bar.place + 0.85) - left), inner.height());
        painter.fillRect(column, Rest);
        const double share = bar.questions > 0 ? double(bar.rightAtFirstTry) / bar.questions : 0.0;
        const int filled = int(std::lround(inner.height() * share));
        painter.fillRect(QRect(column.left(), column.bottom() + 1 - filled, column.width(), filled), Right);
    }
}

void DaysChart::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void DaysChart::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}
