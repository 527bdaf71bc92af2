// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseVoice.h"

#include "pictures/Pictures.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "voice/Voice.h"

#include <QAction>
#include <QKeySequence>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// The speaker's picture fills its button at whatever size the window is shown.
class SpeakerButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    // The icon is a square of four fifths of the shorter side, which leaves a margin: a button of
    // 100 by 80 gets an icon of 64 by 64.
    void resizeEvent(QResizeEvent *event) override
    {
        const int side = qMin(event->size().width(), event->size().height());
        setIconSize(QSize(side, side) * 4 / 5);
        QToolButton::resizeEvent(event);
    }
};

// One voice serves the whole program, so switching it in one window changes it for the others too.
voice::Voice &theVoice()
{
    return voice::Voice::instance();
}

} // namespace

ExerciseVoice::ExerciseVoice(toolkit::Window *window)
    : QObject(window)
    , m_window(window)
{
    MenuVoce = window->addMenuCommand(QStringLiteral("MenuVoce"), tr("Voce"));
    MenuVoce->setCheckable(true);
    // triggered() comes from the user's choice, not from setChecked(), so showState() can set the
    // tick without switching the voice again.
    connect(MenuVoce, &QAction::triggered, this, [](bool on) { theVoice().setOn(on); });
    connect(&theVoice(), &voice::Voice::changed, this, &ExerciseVoice::showState);
    // changed() reports later changes, so the state at opening has to be read here.
    showState();
}

void ExerciseVoice::addListenAgain(int left, int top, int side)
{
    ComandoAscolta = new SpeakerButton(m_window->client());
    ComandoAscolta->setObjectName(QStringLiteral("ComandoAscolta"));
    toolkit::place(ComandoAscolta, left, top, side, side);
    ComandoAscolta->setIcon(pictures::icon(artwork::Icon::Speaker));
    // A click leaves the focus where the child plays by keys.
    ComandoAscolta->setFocusPolicy(Qt::TabFocus);
    // F5, "say it again": no other command of the program uses it, and it is one key a
    // child can find without letters.
    ComandoAscolta->setShortcut(QKeySequence(Qt::Key_F5));
    toolkit::describe(ComandoAscolta, tr("Ascolta di nuovo"), tr("Ripete ad alta voce la domanda (F5)"));
    connect(ComandoAscolta, &QToolButton::clicked, this, &ExerciseVoice::listenAgain);
    // The constructor's showState() ran while there was no speaker button, so the new button gets
    // its state and tooltip here.
    showState();
}

// The question is stored without the intro, so listenAgain() repeats the name alone. The intro is
// spoken as a phrase in the program's language, the question as a name, both in a single say() so
// that they stay together and in order.
void ExerciseVoice::ask(const QString &question, const QString &intro)
{
    m_question = question;
    if (intro.isEmpty())
        theVoice().say(question, voice::Voice::Words::Name);
    else
        theVoice().say({{intro, voice::Voice::Words::Phrase}, {question, voice::Voice::Words::Name}});
}

void ExerciseVoice::sayName(const QString &name)
{
    theVoice().say(name, voice::Voice::Words::Name);
}

void ExerciseVoice::sayParts(const QList<voice::Voice::Part> &parts)
{
    theVoice().say(parts);
}

void ExerciseVoice::sayPhrase(const QString &phrase)
{
    theVoice().say(phrase, voice::Voice::Words::Phrase);
}

void ExerciseVoice::listenAgain()
{
    theVoice().sayAgain(m_question, voice::Voice::Words::Name);
}

// Brings the command and the button in line with the voice; it can run at any time, as it sets
// state and asks for no speech.
void ExerciseVoice::showState()
{
    const bool available = theVoice().status() != voice::Voice::Status::Unavailable;
    MenuVoce->setEnabled(available);
    MenuVoce->setChecked(theVoice().isSpeaking());
    MenuVoce->setToolTip(available ? tr("Dice ad alta voce le domande") : theVoice().whyUnavailable());
    // A window without the speaker button has just the menu command to update.
    if (!ComandoAscolta)
        return;
    ComandoAscolta->setEnabled(theVoice().isSpeaking());
    // Unavailability is tested first, so its reason is shown even if the voice is switched on.
    // After that the tooltip either offers the repeat or says how to turn the voice back on.
    ComandoAscolta->setToolTip(!available           ? theVoice().whyUnavailable()
                               : theVoice().isOn()  ? tr("Ascolta di nuovo (F5)")
                                                    : tr("La voce è spenta: la riaccende Voce nel menu"));
}
