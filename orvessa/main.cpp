// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modulo1.h"
#include "forms/Forms.h"
#include "toolkit/Fonts.h"
#include "toolkit/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort with a message about platform plugins; say plainly what
// is missing and how to play all the same.
bool displayAvailable()
{
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "Orvessa needs a graphical display, and none was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or under a virtual display with:\n"
                     "    xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvessa"));
    QApplication::setQuitOnLastWindowClosed(false); // the window registry decides when to end
    QIcon icon(QStringLiteral(":/pictures/flag-32.gif"));
    icon.addFile(QStringLiteral(":/pictures/flag-16.gif"));
    QApplication::setWindowIcon(icon);
    toolkit::installFontSubstitutions();
    toolkit::installTranslations(QLocale::system());

    registerForms();
    Modulo1::Main();
    return app.exec();
}
