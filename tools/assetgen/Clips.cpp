// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clips.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

struct Note
{
    double pitch;      // hertz
    double start;      // seconds
    double length;     // seconds until it has died away
    double loudness;
};

// A struck, bell-like tone for the cheerful clips; a rounder, softer one for the wrong answer.
struct Timbre
{
    double overtone2;
    double overtone3;
    double decay;      // per second
};

const Timbre Bell{0.35, 0.12, 5.5};
const Timbre Soft{0.15, 0.0, 3.0};

double pitchOf(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Mixes the notes, scales the loudest sample to `peak` and fades both ends, so the clip
// starts and stops without a click.
std::vector<qint16> render(const std::vector<Note> &notes, const Timbre &timbre, double peak)
{
    double end = 0;
    for (const Note &note : notes)
        end = std::max(end, note.start + note.length);
    const size_t count = size_t(std::ceil(end * ClipSampleRate));
    std::vector<double> mix(count, 0.0);
    for (const Note &note : notes) {
        const size_t first = size_t(note.start * ClipSampleRate);
        const size_t last = std::min(count, size_t((note.start + note.length) * ClipSampleRate));
        for (size_t i = first; i < last; ++i) {
            const double t = double(i - first) / ClipSampleRate;
            const double attack = std::min(1.0, t / 0.006);
            const double release = std::min(1.0, (note.length - t) / 0.03);   // no click when it stops
            const double envelope = note.loudness * attack * release * std::exp(-timbre.decay * t);
            const double phase = 2 * M_PI * note.pitch * t;
            mix[i] += envelope
                      * (std::sin(phase) + timbre.overtone2 * std::sin(2 * phase) + timbre.overtone3 * std::sin(3 * phase));
        }
    }

    double loudest = 0;
    for (const double value : mix)
        loudest = std::max(loudest, std::abs(value));
    const size_t fadeIn = ClipSampleRate / 200;   // 5 ms
    const size_t fadeOut = ClipSampleRate / 25;   // 40 ms
    std::vector<qint16> samples(count);
    for (size_t i = 0; i < count; ++i) {
        double gain = peak / loudest;
        if (i < fadeIn)
            gain *= double(i) / fadeIn;
        if (count - i <= fadeOut)
            gain *= double(count - 1 - i) / fadeOut;
        samples[i] = qint16(std::lround(mix[i] * gain * 32767.0));
    }
    return samples;
}

// Semitones from A4 of the notes used.
enum : int { C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, B5 = 14, C6 = 15, E6 = 19, G6 = 22 };

} // namespace

std::vector<qint16> rightAnswerClip(int which)
{
    std::vector<Note> notes;
    switch (which) {
    case 1:   // a quick rising triad
        notes = {{pitchOf(C5), 0.00, 0.20, 0.8}, {pitchOf(E5), 0.10, 0.20, 0.8}, {pitchOf(G5), 0.20, 0.55, 1.0}};
        break;
    case 2:   // "ding-ding!", a fourth upwards
        notes = {{pitchOf(G5), 0.00, 0.25, 0.9}, {pitchOf(C6), 0.16, 0.60, 1.0}};
        break;
    case 3:   // a sparkling run up to the octave
        notes = {{pitchOf(C5), 0.00, 0.14, 0.7}, {pitchOf(E5), 0.07, 0.14, 0.7}, {pitchOf(G5), 0.14, 0.14, 0.8},
                 {pitchOf(C6), 0.21, 0.50, 1.0}, {pitchOf(E6), 0.21, 0.50, 0.35}};
        break;
    default:  // "ta-daa": a short chord, then a brighter long one
        notes = {{pitchOf(D5), 0.00, 0.14, 0.6}, {pitchOf(F5), 0.00, 0.14, 0.5}, {pitchOf(B5), 0.00, 0.14, 0.5},
                 {pitchOf(C6), 0.15, 0.65, 0.8}, {pitchOf(E6), 0.15, 0.65, 0.6}, {pitchOf(G6), 0.15, 0.65, 0.4}};
        break;
    }
    return render(notes, Bell, 0.6);
}

std::vector<qint16> wrongAnswerClip()
{
    const int E4 = -5;
    const int C4 = -9;
    return render({{pitchOf(E4), 0.00, 0.22, 1.0}, {pitchOf(C4), 0.20, 0.45, 1.0}}, Soft, 0.45);
}

} // namespace assetgen
