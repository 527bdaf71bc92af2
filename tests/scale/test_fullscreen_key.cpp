// SPDX-License-Identifier: GPL-3.0-or-later
// F11 on a real X display with a window manager, where Qt's own full-screen key may be no key
// at all (its generic X11 scheme: a bare window manager, Xfce) or Ctrl+F11 (GNOME's): typed
// through the X server, F11 makes an exercise window fill the screen, and F11 or Escape
// brings it back. The test runs its own Xvfb and openbox on a free display, and is skipped
// where they, or xdotool that types the keys, are missing.

#include "../common/TestSupport.h"
#include "../common/VirtualDesktop.h"
#include "WindowNames.h"
#include "forms/Forms.h"
#include "toolkit/Window.h"
#include "toolkit/WindowRegistry.h"

#include <QScreen>
#include <QtTest>

namespace {

using testing::type;
using testing::VirtualDesktop;

// How long the window manager may take to answer, on a machine busy building (ms).
constexpr int Patience = 15000;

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
