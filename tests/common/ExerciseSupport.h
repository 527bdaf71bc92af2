// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the exercise windows share: a session whose program folder holds the
// clips, opening a window as the menu does, a drag with the mouse, and the properties that
// every deal and every series must have.

#include "TestSupport.h"

#include "Modulo1.h"
#include "RegionTables.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace testing {

// A harness whose program folder holds the five clips, so that every sound an exercise
// asks for is recorded by name.
struct Session : Harness
{
    explicit Session(quint64 seed = 12345)
        : Harness(seed)
    {
        writeClips(folder.path());
        toolkit::setProgramFolder(folder.path());
    }

    QTemporaryDir folder;
};

// How long opening waits: until the window is the active one (which some windows need to
// start their exercise), or only until it is on the screen.
enum class OpenUntil { Active, Exposed };

// Opens an exercise window as the menu does; null when it does not come up.
template <typename Form>
Form *openExercise(const QString &name, OpenUntil until)
{
    auto *window = qobject_cast<Form *>(toolkit::windows().show(name));
    if (!window)
        return nullptr;
    const bool ready = until == OpenUntil::Active ? QTest::qWaitForWindowActive(window)
                                                  : QTest::qWaitForWindowExposed(window);
    return ready ? window : nullptr;
}

// Presses with the mouse in the middle of a drag source, moves to a point given in global
// coordinates and lets go there. After the press the pointer's grab sends the move and the
// release to the source.
inline void dragTo(QWidget *source, QPoint global)
{
    const QPoint at = source->mapFromGlobal(global);
    QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
    QTest::mouseMove(source, at);
    QTest::mouseRelease(source, Qt::LeftButton, {}, at);
}

// One of the four cheerful clips that a correct answer plays.
inline bool isCorrectClip(const QString &path)
{
    static const QRegularExpression correct(QStringLiteral("/suoni/si[1-4]\\.wav$"));
    return correct.match(path).hasMatch();
}

// The catalogue index of a region name, or -1 when the text names no region.
inline int regionNamed(const QString &name)
{
    const QString *begin = Modulo1::Regioni;
    const QString *end = begin + regions::Count;
    const QString *at = std::find(begin, end, name);
    return at == end ? -1 : int(at - Modulo1::Regioni);
}

// Every background colour the program's random colour can give (0x00BBGGRR): the
// seventeen colours of its table, pale magenta (0x00FFC0FF) among them.
inline const QSet<quint32> &randomColours()
{
    static const QSet<quint32> colours = {
        0x00C0C0FF, 0x008080FF, 0x000000FF, 0x0080C0FF, 0x000080FF, 0x00C0FFFF,
        0x0000FFFF, 0x000040C0, 0x0080FF80, 0x0000C000, 0x00FFFFC0, 0x00FFFF00,
        0x00FFC0C0, 0x00FFC0FF, 0x00E0E0E0, 0x00FF0000, 0x00FF00FF,
    };
    return colours;
}

// Whether `order` holds each of 0 .. count-1 exactly once: every region of a series, every
// row of a board.
inline bool isPermutationOf(QList<int> order, int count)
{
    std::sort(order.begin(), order.end());
    for (int k = 0; k < count; ++k) {
        if (k >= order.size() || order[k] != k)
            return false;
    }
    return order.size() == count;
}

} // namespace testing
