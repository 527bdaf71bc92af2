// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "voice/Voice.h"

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QToolButton;

namespace toolkit {
class Window;
}

// The voice of an exercise window, part of its frame: the "Voce" command of the menu (the
// one choice of the whole program, shown alike in every window), the speaker control beside
// the question, and what the window has to say. The window tells it what it asks and what
// the child picks; the program's voice says it.
class ExerciseVoice : public QObject
{
    Q_OBJECT
public:
    // Adds "Voce" to the window's menu bar.
    explicit ExerciseVoice(toolkit::Window *window);

    QAction *MenuVoce = nullptr;
    // The speaker control; null in a window that asks nothing in writing.
    QToolButton *ComandoAscolta = nullptr;

    // The speaker control, at its place in the designed layout (in twips, a square).
    void addListenAgain(int left, int top, int side);

    // The question on show now, a region's or a capital's name: said as soon as no clip
    // plays, and again whenever the child asks. The first question of a round of a part or
    // of a review comes after the round's name (intro), which is said only then.
    void ask(const QString &question, const QString &intro = {});
    // A name the child chose or picked up, said as soon as no clip plays.
    void sayName(const QString &name);
    // A phrase of the program's own (praise), in the language the program shows.
    void sayPhrase(const QString &phrase);
    // Says phrases with names in them, each part in its own language.
    void sayParts(const QList<voice::Voice::Part> &parts);

    // Says the question on show again, cutting off whatever is still being said.
    void listenAgain();

private:
    void showState();

    toolkit::Window *m_window;
    QString m_question;
};
