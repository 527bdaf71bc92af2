// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Seams for tests that drive the program's windows: answered message boxes, recorded
// sounds, an observed program end and a seeded generator. One Harness per test case puts
// them in place and takes them away again.

#include "toolkit/MessageBox.h"
#include "toolkit/Program.h"
#include "toolkit/ProgramFolder.h"
#include "toolkit/Random.h"
#include "toolkit/Sound.h"
#include "toolkit/WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEvent>
#include <QList>
#include <QStringList>
#include <deque>

namespace testing {

// The bytes of a small valid clip: 16-bit mono PCM, a few silent samples.
inline QByteArray minimalWav()
{
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    const QByteArray body = "WAVE" + QByteArray("fmt ") + le32(16) + le16(1) + le16(1) + le32(22050)
                            + le32(44100) + le16(2) + le16(16) + QByteArray("data") + le32(8)
                            + QByteArray(8, '\0');
    return "RIFF" + le32(quint32(body.size())) + body;
}

// Writes the five clips of the program into folder/suoni.
inline void writeClips(const QString &folder)
{
    QDir(folder).mkpath(QStringLiteral("suoni"));
    for (const char *name : {"si1", "si2", "si3", "si4", "no"}) {
        QFile clip(folder + QStringLiteral("/suoni/") + QLatin1String(name) + QStringLiteral(".wav"));
        if (clip.open(QIODevice::WriteOnly))
            clip.write(minimalWav());
    }
}

class SoundRecorder : public toolkit::SoundOutput
{
public:
    void playClip(const QString &path) override { played.append(path); }
    void alert() override { ++alerts; }

    QStringList played;
    int alerts = 0;
};

class Harness
{
public:
    explicit Harness(quint64 seed = 12345)
    {
        toolkit::programRandom().seed(seed);
        toolkit::setSoundOutput(&sounds);
        toolkit::setProgramFolder(QStringLiteral(ORVESSA_PROGRAM_DIR));
        toolkit::setProgramEnder([this] { ++ended; });
        toolkit::setMessageResponder([this](const toolkit::MessageRequest &request) {
            messages.append(request);
            if (request.buttons == toolkit::MessageButtons::Ok)
                return toolkit::MessageAnswer::Ok;
            if (request.buttons == toolkit::MessageButtons::OkOrOther) {
                if (others.empty())
                    return toolkit::MessageAnswer::Ok;
                const auto answer = others.front();
                others.pop_front();
                return answer;
            }
            if (!answers.empty()) {
                const auto answer = answers.front();
                answers.pop_front();
                return answer;
            }
            return defaultYesNo;
        });
    }

    ~Harness()
    {
        toolkit::windows().destroyAll();
        flushDeletes();
        toolkit::setMessageResponder({});
        toolkit::setProgramEnder({});
        toolkit::setSoundOutput(nullptr);
        toolkit::setProgramFolder({});
    }

    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;

    // Deletes the windows that closed, as the event loop would.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    SoundRecorder sounds;
    QList<toolkit::MessageRequest> messages;
    std::deque<toolkit::MessageAnswer> answers; // yes/no questions answered in turn, then the default
    std::deque<toolkit::MessageAnswer> others;  // boxes with OK and another button, then OK
    toolkit::MessageAnswer defaultYesNo = toolkit::MessageAnswer::No;
    int ended = 0;
};

// The program's threads of this name (the system's names, as a debugger shows them).
inline int threadsNamed(const QByteArray &name)
{
    int found = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++found;
    }
    return found;
}

} // namespace testing
