// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace toolkit {

namespace {

// The system's audio through one sound effect, made on the first clip so that start-up
// touches no audio device. A new clip stops the one playing.
class SystemSoundOutput : public SoundOutput
{
public:
    void playClip(const QString &path) override
    {
        if (!m_effect) {
            m_effect = new QSoundEffect(qApp);
        }
        m_effect->stop();
        m_effect->setSource(QUrl::fromLocalFile(path));
        m_effect->play();
    }

    void alert() override { QApplication::beep(); }

private:
    QPointer<QSoundEffect> m_effect;
};

SoundOutput *&currentOutput()
{
    static SoundOutput *output = nullptr;
    return output;
}

SoundOutput &output()
{
    static SystemSoundOutput system;
    return currentOutput() ? *currentOutput() : system;
}

quint32 le32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char *p) { return qFromLittleEndian<quint16>(p); }

// Until when the clip started last plays, on the monotonic clock.
QDeadlineTimer &quietAt()
{
    static QDeadlineTimer deadline;
    return deadline;
}

// The length of a playable clip in milliseconds, or -1 for a file that is not one.
int playableLength(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // A clip is a second or two: anything far larger is not one of ours.
    constexpr qint64 MaxClipBytes = 16 * 1024 * 1024;
    if (file.size() < 44 || file.size() > MaxClipBytes)
        return -1;
    const QByteArray data = file.readAll();
    const char *bytes = data.constData();
    if (data.left(4) != "RIFF" || data.mid(8, 4) != "WAVE")
        return -1;

    bool formatOk = false;
    quint32 bytesPerSecond = 0;
    qint64 offset = 12;
    while (offset + 8 <= data.size()) {
        const QByteArray id = data.mid(offset, 4);
        const quint32 size = le32(bytes + offset + 4);
        const qint64 body = offset + 8;
        if (size > quint32(data.size() - body))
            return -1;
        if (id == "fmt ") {
            if (size < 16)
                return -1;
            const quint16 format = le16(bytes + body);
            const quint16 channels = le16(bytes + body + 2);
            const quint32 rate = le32(bytes + body + 4);
            const quint16 bits = le16(bytes + body + 14);
            formatOk = format == 1 && channels >= 1 && channels <= 2 && rate >= 8000
                       && rate <= 192000 && (bits == 8 || bits == 16);
            bytesPerSecond = rate * channels * (bits / 8);
        } else if (id == "data") {
            if (!formatOk || size == 0)
                return -1;
            return int((quint64(size) * 1000 + bytesPerSecond - 1) / bytesPerSecond);
        }
        offset = body + size + (size & 1);
    }
    return -1;
}

} // namespace

bool isPlayableClip(const QString &path)
{
    return playableLength(path) >= 0;
}

int clipMilliseconds(const QString &path)
{
    return qMax(0, playableLength(path));
}

int millisecondsUntilQuiet()
{
    return int(quietAt().remainingTime() > 0 ? quietAt().remainingTime() : 0);
}

void playSoundAsync(const QString &path)
{
    const int length = playableLength(path);
    if (length >= 0) {
        quietAt() = QDeadlineTimer(length, Qt::PreciseTimer);
        output().playClip(path);
    } else {
        // The alert is a short beep; whatever clip it cut off is silent now.
        quietAt() = QDeadlineTimer(0);
        output().alert();
    }
}

void setSoundOutput(SoundOutput *newOutput)
{
    currentOutput() = newOutput;
}

} // namespace toolkit
