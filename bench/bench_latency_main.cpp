// SPDX-License-Identifier: GPL-3.0-or-later
// The latency benchmarks run inside one offscreen application set up as the program sets
// itself up (name, fonts, windows). Unless told otherwise they repeat every benchmark 15
// times and report the aggregates only; any --benchmark_* option overrides that.
//
// ORVESSA_BENCH_WINDOW=1920x1080 shows every window at that size as it opens, as a child's
// full screen would (the layout scaled to fit); QT_SCALE_FACTOR=2 gives a screen of two
// device pixels to the pixel.

#include "LatencySupport.h"

#include "forms/Forms.h"
#include "toolkit/Fonts.h"
#include "toolkit/Memory.h"
#include "toolkit/Window.h"

#include <QApplication>
#include <QSet>
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Each distinct message once: a warning that every window opening repeats (the offscreen
// platform has no window manager) would otherwise flood the report and time its printing.
QtMessageHandler standardHandler = nullptr;

void onceEach(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static QSet<QString> seen;
    if (seen.contains(message))
        return;
    seen.insert(message);
    standardHandler(type, context, message);
}

// Resizes each program window to the size asked for as it is shown, inside the timing of
// whatever showed it.
class LargeWindows : public QObject
{
public:
    explicit LargeWindows(QSize size)
        : m_size(size)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *window = qobject_cast<toolkit::Window *>(watched); window && window->size() != m_size)
                window->resize(m_size);
        }
        return false;
    }

private:
    QSize m_size;
};

bool given(int argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, std::strlen(option)) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    std::vector<char *> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=15";
    if (!given(argc, argv, "--benchmark_repetitions"))
        args.push_back(repetitions);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());

    standardHandler = qInstallMessageHandler(onceEach);
    toolkit::keepFreedPictureMemory();
    QApplication app(count, args.data());
    QApplication::setApplicationName(QStringLiteral("orvessa"));
    QApplication::setQuitOnLastWindowClosed(false);
    toolkit::installFontSubstitutions();
    registerForms();
    const QList<QByteArray> large = qgetenv("ORVESSA_BENCH_WINDOW").split('x');
    LargeWindows largeWindows(large.size() == 2 ? QSize(large[0].toInt(), large[1].toInt()) : QSize());
    if (large.size() == 2)
        app.installEventFilter(&largeWindows);

    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#if __has_include(<valgrind/valgrind.h>)
    if (RUNNING_ON_VALGRIND)
        std::fprintf(stderr, "timed gestures: %d\n", bench::Stopwatch::started());
#endif
    return 0;
}
