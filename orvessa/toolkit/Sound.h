// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace toolkit {

// Where sounds go. The program plays through the system's audio; tests record instead.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Starts a checked clip in the background, cutting off the one still playing.
    virtual void playClip(const QString &path) = 0;
    // The system's alert sound, for a clip that is missing or cannot be played.
    virtual void alert() = 0;
};

// Plays a WAV file in the background and returns at once. A missing or unplayable file
// gives the alert sound instead; nothing here ever blocks, throws or reports back.
void playSoundAsync(const QString &path);

// True when the file is a RIFF/WAVE file of plain PCM samples with data to play.
bool isPlayableClip(const QString &path);

// How long a playable clip lasts, from its header (its samples over its rate); 0 for a file
// that is not one.
int clipMilliseconds(const QString &path);

// How long until the clip started last has played out; 0 once it has, or when none was
// started. The voice waits for it, so that nothing is said over a clip.
int millisecondsUntilQuiet();

// Replaces the output (tests install a recorder); nullptr restores the system's audio.
// The caller keeps ownership.
void setSoundOutput(SoundOutput *output);

} // namespace toolkit
