// SPDX-License-Identifier: GPL-3.0-or-later
// F11 on a real X display with a window manager, where Qt's own full-screen key may be no key
// at all (its generic X11 scheme: a bare window manager, Xfce) or Ctrl+F11 (GNOME's): typed
// through the X server, F11 makes an exercise window fill the screen, and F11 or Escape
// brings it back. A visit from the start window to an exercise keeps every window where the
// one before it stood, and full screen holds from window to window until it is left. The test
// runs its own Xvfb and openbox on a free display, and is skipped where they, or xdotool that
// types the keys, are missing.

#include "../common/TestSupport.h"
#include "../common/VirtualDesktop.h"
#include "WindowNames.h"
#include "forms/FormAvvio.h"
#include "forms/FormMenu.h"
#include "forms/Forms.h"
#include "toolkit/Window.h"
#include "toolkit/WindowRegistry.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

namespace {

using testing::type;
using testing::VirtualDesktop;

// How long the window manager may take to answer, on a machine busy building (ms).
constexpr int Patience = 15000;

// How far a window's centre may stand from the one before it: the frames of windows of
// different sizes and the window manager's rounding.
constexpr int Steadiness = 40;

bool closeTo(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= Steadiness;
}

// The window the registry has open under name, once the window manager has taken it.
template<class Form>
Form *opened(QLatin1String name)
{
    auto *window = qobject_cast<Form *>(toolkit::windows().find(name));
    if (!window || !QTest::qWaitForWindowActive(window, Patience))
        return nullptr;
    // Only a wait: the checks that follow judge where the window manager put the window.
    static_cast<void>(QTest::qWaitFor(
        [window] { return window->frameGeometry() != window->geometry() || window->isFullScreen(); }, Patience));
    return window;
}

} // namespace

class TestFullScreenKey : public QObject
{
    Q_OBJECT

public:
    explicit TestFullScreenKey(bool onADesktop)
        : m_onADesktop(onADesktop)
    {
    }

private slots:
    void initTestCase()
    {
        if (!m_onADesktop)
            QSKIP("needs Xvfb, openbox and xdotool");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        registerForms();
    }

    void f11FillsTheScreenAndF11OrEscapeBringsTheWindowBack()
    {
        testing::Harness harness;
        toolkit::Window *form = toolkit::windows().show(windowName::Colour);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The window manager has taken the window: it has a frame around it.
        QTRY_VERIFY_WITH_TIMEOUT(form->frameGeometry() != form->geometry(), Patience);
        const QRect screen = form->screen()->geometry();
        QVERIFY(form->geometry() != screen);

        for (const char *back : {"F11", "Escape"}) {
            QVERIFY(type("F11"));
            QTRY_COMPARE_WITH_TIMEOUT(form->geometry(), screen, Patience);
            QVERIFY(form->isFullScreen());
            QVERIFY(type(back));
            QTRY_VERIFY_WITH_TIMEOUT(form->geometry() != screen, Patience);
            QVERIFY(!form->isFullScreen());
        }
    }

    void theVisitStaysInOnePlaceAndFullScreenHolds()
    {
        testing::Harness harness;
        harness.defaultYesNo = toolkit::MessageAnswer::Yes;   // "Vuoi tornare al menù?"
        toolkit::windows().show(windowName::Start);
        auto *start = opened<FormAvvio>(windowName::Start);
        QVERIFY(start);
        const QRect screen = start->screen()->geometry();
        QVERIFY(closeTo(start->frameGeometry().center(), start->screen()->availableGeometry().center()));
        const QPoint centre = start->frameGeometry().center();

        start->BottoneAvvio->click();
        auto *menu = opened<FormMenu>(windowName::Menu);
        QVERIFY(menu);
        QTRY_VERIFY_WITH_TIMEOUT(closeTo(menu->frameGeometry().center(), centre), Patience);

        menu->Command2->click();
        toolkit::Window *colour = opened<toolkit::Window>(windowName::Colour);
        QVERIFY(colour);
        QTRY_VERIFY_WITH_TIMEOUT(closeTo(colour->frameGeometry().center(), centre), Patience);

        // Full screen chosen in the exercise holds for the menu and the next exercise.
        QVERIFY(type("F11"));
        QTRY_COMPARE_WITH_TIMEOUT(colour->geometry(), screen, Patience);
        colour->findChild<QAction *>(QStringLiteral("mnuEsci"))->trigger();
        menu = opened<FormMenu>(windowName::Menu);
        QVERIFY(menu);
        QVERIFY(menu->isFullScreen());
        QTRY_COMPARE_WITH_TIMEOUT(menu->geometry(), screen, Patience);
        menu->Command5->click();
        toolkit::Window *capitals = opened<toolkit::Window>(windowName::Capitals);
        QVERIFY(capitals);
        QVERIFY(capitals->isFullScreen());
        QTRY_COMPARE_WITH_TIMEOUT(capitals->geometry(), screen, Patience);

        // Escape leaves it: this window and the next are normal again, where the visit began.
        QVERIFY(type("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(!capitals->isFullScreen() && capitals->geometry() != screen, Patience);
        QTRY_VERIFY_WITH_TIMEOUT(closeTo(capitals->frameGeometry().center(), centre), Patience);
        capitals->findChild<QAction *>(QStringLiteral("mnuEsci"))->trigger();
        menu = opened<FormMenu>(windowName::Menu);
        QVERIFY(menu);
        QVERIFY(!menu->isFullScreen());
        QTRY_VERIFY_WITH_TIMEOUT(menu->geometry() != screen, Patience);
        QTRY_VERIFY_WITH_TIMEOUT(closeTo(menu->frameGeometry().center(), centre), Patience);
    }

private:
    bool m_onADesktop;
};

int main(int argc, char *argv[])
{
    const VirtualDesktop desktop;
    if (desktop.running())
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestFullScreenKey test(desktop.running());
    return QTest::qExec(&test, argc, argv);
}

#include "test_fullscreen_key.moc"
