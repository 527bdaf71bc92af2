// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReaderFeedback.h"

#include "toolkit/Accessibility.h"

#include <QApplication>
#include <QWidget>

ScreenReaderFeedback::ScreenReaderFeedback(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

void ScreenReaderFeedback::setControls(const QList<QWidget *> &controls)
{
    m_controls.clear();
    for (QWidget *control : controls)
        m_controls.append(control);
    describeAll(nullptr);
}

void ScreenReaderFeedback::ask(const QString &question, const QString &intro)
{
    m_question = question;
    m_described = intro.isEmpty() ? question : intro + QLatin1String(". ") + question;
    QWidget *focused = focusedControl();
    if (m_pendingOutcome.isEmpty() || !focused) {
        // Nothing to say before it: the focused control, if it is one of them, says the
        // new question by its changed description.
        m_pendingOutcome.clear();
        m_toldOn = nullptr;
        describeAll(nullptr);
        return;
    }
    // The focused control changes its description once, to the outcome and the question
    // together: two changes in a row would be heard as two sentences, the first cut off.
    describeAll(focused);
    say(focused, m_pendingOutcome + QLatin1Char(' ') + m_described);
    m_pendingOutcome.clear();
}

void ScreenReaderFeedback::tell(const QString &outcome, Then then)
{
    if (then == Then::NextQuestion) {
        m_pendingOutcome = outcome;
        return;
    }
    // Once answered, the round's name has been heard: the question stands alone.
    if (m_described != m_question) {
        m_described = m_question;
        describeAll(focusedControl());
    }
    QWidget *focused = focusedControl();
    if (!focused)
        return; // nothing of the window is being listened to
    if (then == Then::SameQuestion && !m_question.isEmpty())
        say(focused, outcome + QLatin1Char(' ') + m_question);
    else
        say(focused, outcome);
}

QWidget *ScreenReaderFeedback::focusedControl() const
{
    QWidget *focused = QApplication::focusWidget();
    return focused && focused->window() == m_window ? focused : nullptr;
}

void ScreenReaderFeedback::describeAll(const QWidget *except)
{
    for (QWidget *control : std::as_const(m_controls))
        if (control && control != except)
            control->setAccessibleDescription(m_described);
}

void ScreenReaderFeedback::say(QWidget *control, const QString &text)
{
    // The control told the last outcome goes back to the question, so that coming back to
    // it later the child does not hear old counts. It no longer has the focus, so this is
    // not read out.
    if (m_toldOn && m_toldOn != control && m_controls.contains(m_toldOn))
        m_toldOn->setAccessibleDescription(m_described);
    m_toldOn = control;
    if (control)
        toolkit::announce(control, text);
}
