// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// What a child who plays by ear with a screen reader hears of an exercise. A screen reader
// reads the control that has the focus, its name and its description, and reads out any
// change of them at once; changes elsewhere (a face, a count) it ignores. So the question
// on show is the description of every control the child answers with ("Trova: Sardegna",
// which says nothing of where that is), and the outcome of an answer, with the counts, is
// said on the control that has the focus, followed by the question that stands after it.
// Each answer is one change of that description, so it is heard once and whole (through
// toolkit::announce, which also shows it as a notification: what Orca 43 reads of Qt 6.4).
class ScreenReaderFeedback : public QObject
{
    Q_OBJECT
public:
    // What comes after an answer's outcome.
    enum class Then {
        SameQuestion, // the question stays (a wrong answer, a matched pair)
        NextQuestion, // a new question follows at once: the outcome waits for it
        Nothing,      // the series is over
    };

    explicit ScreenReaderFeedback(QWidget *window);

    // The controls the child answers with: the map's buttons, the pieces to drag.
    void setControls(const QList<QWidget *> &controls);

    // A question is on show. A listener on one of the controls hears it at once; after an
    // answer, it follows the outcome. The first question of a round of a part or of a review
    // is heard after the round's name (intro), until the first answer.
    void ask(const QString &question, const QString &intro = {});
    QString question() const { return m_question; }

    // The outcome of an answer, said on the control that has the focus.
    void tell(const QString &outcome, Then then);

private:
    QWidget *focusedControl() const;
    void describeAll(const QWidget *except);
    void say(QWidget *control, const QString &text);

    QWidget *m_window;
    QList<QPointer<QWidget>> m_controls;
    QString m_question;
    QString m_described;          // what the controls say now: the question, after an intro
    QString m_pendingOutcome;     // held until the next question is asked
    QPointer<QWidget> m_toldOn;   // the control whose description holds an outcome
};
