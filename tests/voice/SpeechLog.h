// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests' recording engine was asked to say, read back from its log file, and clips
// of a known length for the exercises to play.

#include "toolkit/Sound.h"
#include "voice/Voice.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace testing {

// The engine's log for one test: an empty file the engine appends to from now on.
class SpeechLog
{
public:
    SpeechLog()
    {
        qputenv("ORVESSA_TEST_SPEECH_LOG", QFile::encodeName(path()));
    }
    ~SpeechLog() { qunsetenv("ORVESSA_TEST_SPEECH_LOG"); }

    // Every line so far: "say<TAB>locale<TAB>text" or "stop".
    QStringList lines() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // What was said, without the stops.
    QStringList said() const
    {
        QStringList utterances;
        for (const QString &line : lines())
            if (line.startsWith(QLatin1String("say\t")))
                utterances.append(line);
        return utterances;
    }

    static QString say(const QString &text, const QString &locale = QStringLiteral("it_IT"))
    {
        return QStringLiteral("say\t%1\t%2").arg(locale, text);
    }

private:
    QString path() const { return m_folder.filePath(QStringLiteral("speech.log")); }
    QTemporaryDir m_folder;
};

// A silent clip of 16-bit mono samples at 8000 a second, lasting ms milliseconds.
inline QByteArray silentClip(int ms)
{
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    const quint32 bytes = quint32(ms) * 16;
    const QByteArray body = "WAVE" + QByteArray("fmt ") + le32(16) + le16(1) + le16(1) + le32(8000)
                            + le32(16000) + le16(2) + le16(16) + QByteArray("data") + le32(bytes)
                            + QByteArray(int(bytes), '\0');
    return "RIFF" + le32(quint32(body.size())) + body;
}

// The program's five clips in folder/suoni, each lasting ms.
inline void writeClipsOfLength(const QString &folder, int ms)
{
    QDir(folder).mkpath(QStringLiteral("suoni"));
    for (const char *name : {"si1", "si2", "si3", "si4", "no"}) {
        QFile clip(folder + QStringLiteral("/suoni/") + QLatin1String(name) + QStringLiteral(".wav"));
        if (clip.open(QIODevice::WriteOnly))
            clip.write(silentClip(ms));
    }
}

// Lets the clip playing end and what waits for it be said.
inline void letTheVoiceFinish()
{
    QTest::qWait(toolkit::millisecondsUntilQuiet() + 100);
}

} // namespace testing
