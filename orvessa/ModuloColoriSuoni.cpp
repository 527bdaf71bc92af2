// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuloColoriSuoni.h"

#include "toolkit/ProgramFolder.h"
#include "toolkit/Random.h"
#include "toolkit/Sound.h"

#include <array>

namespace ModuloColoriSuoni {

namespace {

// Position 0 stays empty and is never drawn.
constexpr std::array<quint32, 19> Colori = {
    0,          0x00C0C0FF, 0x008080FF, 0x000000FF, 0x0080C0FF, 0x000080FF, 0x00C0FFFF,
    0x0000FFFF, 0x000040C0, 0x0080FF80, 0x0000C000, 0x00FFFFC0, 0x00FFFF00, 0x00FFC0C0,
    0x00FFC0FF, 0x00FFC0FF, 0x00E0E0E0, 0x00FF0000, 0x00FF00FF,
};

// Plays a clip from the program's folder; the path given starts with a slash because it is
// appended directly to the folder. The public functions choose a clip or a colour with the
// program's shared generator and keep no state of their own.
void play(const char *clip)
{
    toolkit::playSoundAsync(toolkit::programFolder() + QLatin1String(clip));
}

} // namespace

void SuonoGiusto()
{
    static constexpr const char *Clips[4] = {"/suoni/si1.wav", "/suoni/si2.wav", "/suoni/si3.wav",
                                             "/suoni/si4.wav"};
    const int n = toolkit::programRandom().below(4) + 1;
    play(Clips[n - 1]);
}

void SuonoSbagliato()
{
    play("/suoni/no.wav");
}

quint32 ColoreCasuale()
{
    // The 1 added skips the empty position: a draw of 0 gives k = 1, and a draw of 17 gives k =
    // 18, the last entry.
    const int k = toolkit::programRandom().below(18) + 1;
    return Colori[size_t(k)];
}

} // namespace ModuloColoriSuoni
