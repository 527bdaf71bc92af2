// SPDX-License-Identifier: GPL-3.0-or-later
// Under Wayland, where the platform places the windows and the program cannot, full screen still
// holds for the whole visit: chosen in one window, every later window opens full screen until it
// is left, and after that they open normal. The test runs a Wayland compositor of its own
// (weston, headless, one 1920 × 1080 output), and is skipped where weston or Qt's Wayland
// platform is missing.

#include "../common/TestSupport.h"
#include "../common/VirtualDesktop.h"
#include "WindowNames.h"
#include "forms/FormAvvio.h"
#include "forms/FormMenu.h"
#include "forms/Forms.h"
#include "toolkit/Window.h"
#include "toolkit/WindowRegistry.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// How long the compositor may take to answer, on a machine busy building (ms).
constexpr int Patience = 15000;

// A Wayland compositor of the test's own, on a socket in a folder of its own, that ends with
// the test. WAYLAND_DISPLAY and XDG_RUNTIME_DIR name it once it runs.
class WaylandDesktop
{
public:
    WaylandDesktop()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty() || !m_folder.isValid())
            return;
        QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder.path()));
        const QString socket = QStringLiteral("orvessa-test");
        m_compositor = testing::spawn(weston, {QStringLiteral("--backend=headless-backend.so"),
                                               QStringLiteral("--socket=") + socket, QStringLiteral("--width=1920"),
                                               QStringLiteral("--height=1080"), QStringLiteral("--idle-time=0"),
                                               QStringLiteral("--log=") + m_folder.filePath(QStringLiteral("weston.log"))});
        // The compositor takes clients once its socket is there.
        const QString path = m_folder.filePath(socket);
        for (int n = 0; n < 200 && m_compositor > 0 && !QFileInfo::exists(path); ++n)
            usleep(50000);
        if (QFileInfo::exists(path))
            qputenv("WAYLAND_DISPLAY", socket.toLocal8Bit());
    }

    ~WaylandDesktop()
    {
        if (m_compositor > 0) {
            kill(m_compositor, SIGTERM);
            waitpid(m_compositor, nullptr, 0);
        }
    }

    WaylandDesktop(const WaylandDesktop &) = delete;
    WaylandDesktop &operator=(const WaylandDesktop &) = delete;

    bool running() const { return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && m_compositor > 0; }

private:
    QTemporaryDir m_folder;
    pid_t m_compositor = 0;
};

template<class Form>
Form *opened(QLatin1String name)
{
    auto *window = qobject_cast<Form *>(toolkit::windows().find(name));
    return window && QTest::qWaitForWindowExposed(window, Patience) ? window : nullptr;
}

void toggleFullScreen(toolkit::Window *window)
{
    window->findChild<QAction *>(QStringLiteral("fullScreen"))->trigger();
}

} // namespace

class TestWaylandState : public QObject
{
    Q_OBJECT
public:
    explicit TestWaylandState(bool onWayland)
        : m_onWayland(onWayland)
    {
    }

private slots:
    void initTestCase()
    {
        if (!m_onWayland)
            QSKIP("needs weston and Qt's Wayland platform");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        registerForms();
    }

    void fullScreenHoldsForTheVisit()
    {
        testing::Harness harness;
        harness.defaultYesNo = toolkit::MessageAnswer::Yes; // "Vuoi tornare al menù?"
        toolkit::windows().show(windowName::Start);
        auto *start = opened<FormAvvio>(windowName::Start);
        QVERIFY(start);
        const QRect screen = start->screen()->geometry();
        QCOMPARE(screen.size(), QSize(1920, 1080));
        QVERIFY(!start->isFullScreen());

        // Chosen in the start window, full screen holds for the menu and an exercise.
        toggleFullScreen(start);
        QTRY_COMPARE_WITH_TIMEOUT(start->size(), screen.size(), Patience);
        start->BottoneAvvio->click();
        auto *menu = opened<FormMenu>(windowName::Menu);
        QVERIFY(menu);
        QVERIFY(menu->isFullScreen());
        QTRY_COMPARE_WITH_TIMEOUT(menu->size(), screen.size(), Patience);
        menu->Command2->click();
        auto *colour = opened<toolkit::Window>(windowName::Colour);
        QVERIFY(colour);
        QVERIFY(colour->isFullScreen());
        QTRY_COMPARE_WITH_TIMEOUT(colour->size(), screen.size(), Patience);

        // Left in the exercise: it and the windows after it are normal again.
        QTest::keyClick(colour, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!colour->isFullScreen() && colour->size() != screen.size(), Patience);
        colour->findChild<QAction *>(QStringLiteral("mnuEsci"))->trigger();
        menu = opened<FormMenu>(windowName::Menu);
        QVERIFY(menu);
        QVERIFY(!menu->isFullScreen());
        QTRY_VERIFY_WITH_TIMEOUT(menu->size() != screen.size(), Patience);
    }

private:
    bool m_onWayland;
};

int main(int argc, char *argv[])
{
    const WaylandDesktop desktop;
    if (desktop.running())
        qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    TestWaylandState test(desktop.running());
    return QTest::qExec(&test, argc, argv);
}

#include "test_wayland_state.moc"
