// SPDX-License-Identifier: GPL-3.0-or-later
#include "Display.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace toolkit {

namespace {

// Checks that the environment names a display, and turns a failed X connection into a plain
// message and a fixed exit status. watchDisplayConnection() keeps the earlier message handler in
// one shared record and installs its own, which notes trouble from the X platform and ends the
// program on a fatal message once that is noted. Other messages go on to the kept handler, which
// displayReached() puts back, so it must be called after the watch began.
struct Watch
{
    QtMessageHandler previous = nullptr;
    std::string program;
    bool connectionFailed = false;
};
Watch watch;

const char *howToPlay =
    "Start it from a desktop session, or under a virtual display with:\n"
    "    xvfb-run -a %s\n";

// The X platform reports a failed connection under its own logging category before the
// toolkit gives up with a fatal message; only that pair is turned into plain words.
void watchingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A warning here only sets the flag and is still passed on below.
    if (context.category && std::strcmp(context.category, "qt.qpa.xcb") == 0 && type != QtDebugMsg)
        watch.connectionFailed = true;
    if (type == QtFatalMsg && watch.connectionFailed) {
        const char *display = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "Orvessa cannot reach the graphical display \"%s\" named by DISPLAY: nothing answers\n"
                     "there, or it refused the connection (a remote session that has ended, for example).\n",
                     display ? display : "");
        std::fprintf(stderr, howToPlay, watch.program.c_str());
        std::fflush(stderr);
        // _Exit runs no exit handlers or static destructors and need not flush streams, hence the
        // flush before it.
        std::_Exit(NoDisplayExitStatus);
    }
    watch.previous(type, context, message);
}

} // namespace

bool displayNamed()
{
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        // A variable set to an empty string counts as not set.
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

void explainNoDisplay(const char *program)
{
    std::fprintf(stderr, "Orvessa needs a graphical display, and none was found (DISPLAY is not set).\n");
    std::fprintf(stderr, howToPlay, program);
}

void watchDisplayConnection(const char *program)
{
    watch.program = program;
    watch.connectionFailed = false;
    watch.previous = qInstallMessageHandler(watchingHandler);
}

void displayReached()
{
    qInstallMessageHandler(watch.previous);
}

} // namespace toolkit
