// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the voice is heard: from the start of the voice's speech engine, on a thread of its
// own as in the program, to the first utterance begun, as the speech service itself reports it
// (its begin notification). Against a speech service that the engine has to start (cold, as on
// a desktop without a screen reader) and against one already running. Beside them, the
// service's own start, from its spawn to its socket answering: the part no client can shorten.
//
// Everything runs privately: the service's socket, pid file and log go to a folder of the
// benchmark's own (XDG_RUNTIME_DIR), its settings are the system's (XDG_CONFIG_HOME), and its
// sound goes to a PulseAudio null sink of the benchmark's own. Unless told otherwise each
// benchmark runs 7 times and reports the aggregates only.

#include "voice/Engines.h"
#include "voice/SpeechWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The name said, as the first question of "Colora le regioni" might be.
const QString Said = QStringLiteral("Valle d'Aosta");

// Longer than any start of the service on a busy machine.
constexpr int Patience = 60000;

QString runtimeFolder()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/speech-dispatcher");
}

QString socketPath()
{
    return runtimeFolder() + QStringLiteral("/speechd.sock");
}

std::optional<pid_t> servicePid()
{
    QFile file(runtimeFolder() + QStringLiteral("/pid/speech-dispatcher.pid"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const pid_t pid = pid_t(file.readAll().trimmed().toInt(&ok));
    return ok && pid > 0 ? std::optional(pid) : std::nullopt;
}

// Whether a process runs (a zombie, left to a container's first process, does not).
bool running(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    const qsizetype state = fields.lastIndexOf(')') + 2;
    return state < fields.size() && fields.at(state) != 'Z';
}

// Ends the service, if one runs, and waits until it is gone.
void stopService()
{
    const std::optional<pid_t> pid = servicePid();
    if (!pid || !running(*pid))
        return;
    kill(*pid, SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (running(*pid) && waited.elapsed() < Patience)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QFile::remove(socketPath());
}

// Whether the service's socket answers a first command (its reply to a client's name).
bool serviceAnswers()
{
    const QByteArray path = QFile::encodeName(socketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool answered = false;
    if (socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
        const char hello[] = "SET SELF CLIENT_NAME \"bench:bench:main\"\r\n";
        char reply[4] = {};
        answered = ::send(socket, hello, sizeof hello - 1, MSG_NOSIGNAL) == ssize_t(sizeof hello - 1)
                   && ::recv(socket, reply, 3, MSG_WAITALL) == 3 && std::strncmp(reply, "208", 3) == 0;
    }
    if (socket >= 0)
        ::close(socket);
    return answered;
}

// Starts the service as a client's autospawn does, and returns once its socket answers.
void startService()
{
    QProcess service;
    service.setStandardOutputFile(QProcess::nullDevice());
    service.setStandardErrorFile(QProcess::nullDevice());
    service.start(QStringLiteral("speech-dispatcher"),
                  {QStringLiteral("--spawn"), QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                   QStringLiteral("--socket-path"), socketPath()});
    service.waitForFinished(Patience);
}

// The voice's engine made and started on a thread of its own, as the program makes it, asked
// to say a name in it once started: the seconds until the service says the utterance began,
// or nothing when the engine did not start.
std::optional<double> secondsToFirstUtterance()
{
    QThread thread;
    QString why;
    auto *worker = new voice::SpeechWorker(voice::speechEngine({}, why), why, QStringLiteral("it"));
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, worker, &voice::SpeechWorker::start);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);

    QEventLoop loop;
    QElapsedTimer clock;
    std::optional<double> began;
    QObject::connect(worker, &voice::SpeechWorker::failed, &loop, [&](voice::SpeechWorker::Trouble, const QString &detail) {
        std::fprintf(stderr, "The engine did not start: %s\n", qPrintable(detail));
        loop.quit();
    });
    QObject::connect(worker, &voice::SpeechWorker::started, &loop, [worker] {
        QMetaObject::invokeMethod(worker, [worker] { worker->speak({{Said, QStringLiteral("it")}}); });
    });
    QObject::connect(worker, &voice::SpeechWorker::began, &loop, [&] {
        if (!began) {
            began = clock.nsecsElapsed() / 1e9;
            loop.quit();
        }
    });
    QTimer::singleShot(Patience, &loop, &QEventLoop::quit);
    clock.start();
    thread.start();
    loop.exec();
    thread.quit();
    thread.wait();
    return began;
}

void reportStart(benchmark::State &state, const std::optional<double> &seconds)
{
    if (!seconds) {
        state.SkipWithError("no utterance began");
        return;
    }
    state.SetIterationTime(*seconds);
}

// The engine starts the service itself, as on a desktop where nothing has started it yet.
void BM_VoiceStartCold(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        stopService();
        state.ResumeTiming();
        reportStart(state, secondsToFirstUtterance());
    }
}

// The service runs already (a screen reader, or the program's own earlier start, started it).
void BM_VoiceStartRunning(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (!serviceAnswers())
            startService();
        state.ResumeTiming();
        reportStart(state, secondsToFirstUtterance());
    }
}

// The service's own start, as a client's autospawn asks for it, to its socket answering.
void BM_ServiceStart(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        stopService();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        startService();
        if (!serviceAnswers()) {
            state.SkipWithError("the service did not answer");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

BENCHMARK(BM_ServiceStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoiceStartCold)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoiceStartRunning)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A PulseAudio server of the benchmark's own with one null sink: the service's sound goes
// nowhere, at the pace of a real sound card.
class SilentSoundServer
{
public:
    explicit SilentSoundServer(const QString &folder)
    {
        const QString socket = folder + QStringLiteral("/pulse-native");
        m_server.setProgram(QStringLiteral("pulseaudio"));
        m_server.setArguments({QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                               QStringLiteral("--load=module-null-sink sink_name=nul"),
                               QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket)});
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start();
        for (int tries = 0; tries < 200 && !QFile::exists(socket); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
    }
    ~SilentSoundServer()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

private:
    QProcess m_server;
};

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.path());
    QDir(folder.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(folder.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", path + "/run");
    qputenv("XDG_CONFIG_HOME", path + "/config");
    qunsetenv("SPEECHD_ADDRESS");
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
        std::fprintf(stderr, "bench_voice needs speech-dispatcher and pulseaudio.\n");
        return 1;
    }
    const SilentSoundServer sound(folder.filePath(QStringLiteral("run")));

    std::vector<char *> arguments(argv, argv + argc);
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i)
        repetitionsGiven |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    char repetitions[] = "--benchmark_repetitions=7";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    if (!repetitionsGiven) {
        arguments.push_back(repetitions);
        arguments.push_back(aggregatesOnly);
    }
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stopService();
    return 0;
}
