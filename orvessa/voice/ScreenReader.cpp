// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace voice {

namespace {

// Whether the desktop has a session bus to ask, where D-Bus looks for one: its address in the
// environment, the user's bus in the runtime folder, or one started for the X display. A
// program without any (a test run offscreen, a virtual display) has no screen reader either,
// and its D-Bus need not be started only to fail.
bool aSessionBusMayRun()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") || qEnvironmentVariableIsSet("DISPLAY"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")));
}

} // namespace

void askWhetherAScreenReaderRuns(QObject *context, int timeoutMs, std::function<void(bool running)> answer)
{
    if (!aSessionBusMayRun() || !QDBusConnection::sessionBus().isConnected()) {
        QTimer::singleShot(0, context, [answer = std::move(answer)] { answer(false); });
        return;
    }
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // Only asked, never started: a desktop without the accessibility bus has no screen reader.
    get.setAutoStartService(false);
    // The watcher belongs to context: it goes with it, and with it the answer it would give.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(get, timeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answer = std::move(answer)](QDBusPendingCallWatcher *finished) {
                         const QDBusPendingReply<QDBusVariant> reply = *finished;
                         finished->deleteLater();
                         answer(!reply.isError() && reply.value().variant().toBool());
                     });
}

} // namespace voice
