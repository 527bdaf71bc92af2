// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace component {

// A timer ticking on the user-interface thread, as a control sees it. Controls take one
// from their creator, so tests can hand in a ManualTimer and tick it without waiting.
class Timer
{
public:
    virtual ~Timer() = default;

    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

    std::function<void()> onTick;
};

// The real one: a QTimer.
class SystemTimer : public Timer
{
public:
    SystemTimer();
    ~SystemTimer() override;

    void setInterval(int milliseconds) override;
    int interval() const override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;

private:
    std::unique_ptr<QTimer> m_timer;
};

// A timer that ticks only when told to.
class ManualTimer : public Timer
{
public:
    void setInterval(int milliseconds) override { m_interval = milliseconds; }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool isEnabled() const override { return m_enabled; }

    // One tick if enabled; returns whether it ticked.
    bool tick();

    // Milliseconds of ticking so far: the interval summed over the ticks given.
    qint64 elapsed() const { return m_elapsed; }

private:
    int m_interval = 0;
    bool m_enabled = false;
    qint64 m_elapsed = 0;
};

} // namespace component
