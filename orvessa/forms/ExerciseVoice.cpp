// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseVoice.h"

#include "pictures/Pictures.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Twips.h"
#include "toolkit/Voice.h"
#include "toolkit/Window.h"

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
    void resizeEvent(QResizeEvent *event) override
    {
        const int side = qMin(event->size().width(), event->size().height());
        setIconSize(QSize(side, side) * 4 / 5);
        QToolButton::resizeEvent(event);
    }
};

toolkit::Voice &voice()
{
    return toolkit::Voice::instance();
}

} // namespace

ExerciseVoice::ExerciseVoice(toolkit::Window *window)
    : QObject(window)
    , m_window(window)
{
    MenuVoce = window->addMenuCommand(QStringLiteral("MenuVoce"), tr("Voce"));
    MenuVoce->setCheckable(true);
    connect(MenuVoce, &QAction::triggered, this, [](bool on) { voice().setOn(on); });
    connect(&voice(), &toolkit::Voice::changed, this, &ExerciseVoice::showState);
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
    showState();
}

void ExerciseVoice::ask(const QString &question, const QString &intro)
{
    m_question = question;
    if (intro.isEmpty())
        voice().say(question, toolkit::Voice::Words::Name);
    else
        voice().say({{intro, toolkit::Voice::Words::Phrase}, {question, toolkit::Voice::Words::Name}});
}

void ExerciseVoice::sayName(const QString &name)
{
    voice().say(name, toolkit::Voice::Words::Name);
}

void ExerciseVoice::sayParts(const QList<toolkit::Voice::Part> &parts)
{
    voice().say(parts);
}

void ExerciseVoice::sayPhrase(const QString &phrase)
{
    voice().say(phrase, toolkit::Voice::Words::Phrase);
}

void ExerciseVoice::listenAgain()
{
    voice().sayAgain(m_question, toolkit::Voice::Words::Name);
}

void ExerciseVoice::showState()
{
    const bool available = voice().status() != toolkit::Voice::Status::Unavailable;
    MenuVoce->setEnabled(available);
    MenuVoce->setChecked(voice().isSpeaking());
    MenuVoce->setToolTip(available ? tr("Dice ad alta voce le domande") : voice().whyUnavailable());
    if (!ComandoAscolta)
        return;
    ComandoAscolta->setEnabled(voice().isSpeaking());
    ComandoAscolta->setToolTip(!available           ? voice().whyUnavailable()
                               : voice().isOn()     ? tr("Ascolta di nuovo (F5)")
                                                    : tr("La voce è spenta: la riaccende Voce nel menu"));
}
