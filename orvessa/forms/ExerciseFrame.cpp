// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseFrame.h"

#include "ExerciseVoice.h"
#include "Modulo1.h"
#include "toolkit/Accessibility.h"
#include "ModuloColoriSuoni.h"
#include "ScreenReaderFeedback.h"
#include "WindowNames.h"
#include "exercise/ExerciseModel.h"
#include "pictures/Pictures.h"
#include "players/ProgramStore.h"
#include "toolkit/Colour.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"
#include "toolkit/NumberText.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"
#include "toolkit/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

#include <utility>

namespace {

// Boxes in the designed layout, as left, top, width and height in twips. One box serves both
// faces, because they lie on top of each other.
struct ScoreLayout
{
    int label1[4], label2[4], esatti[4], errati[4], faces[4];
};

constexpr ScoreLayout Standard = {
    {6600, 1605, 735, 375}, {6600, 2130, 735, 495}, {7440, 1500, 975, 615},
    {7440, 2025, 855, 615}, {6960, 480, 975, 855},
};
// The match window's score stands further right: the count of right answers begins at 7680 twips
// instead of 7440.
constexpr ScoreLayout Match = {
    {6840, 1560, 735, 375}, {6960, 2160, 735, 495}, {7680, 1440, 975, 615},
    {7800, 2040, 855, 615}, {7200, 225, 975, 855},
};

// The array is taken by reference to keep its length in the type: a box without exactly four
// numbers does not compile. The parent owns the label.
QLabel *scoreLabel(QWidget *parent, const char *name, const QString &text, const int (&at)[4],
                   double points)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    toolkit::place(label, at[0], at[1], at[2], at[3]);
    label->setFont(toolkit::layoutFont(QStringLiteral("Arial"), points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The score labels keep their cyan background, so the numbers read on any window colour.
    toolkit::fillAsStrip(label, 0x00FFFF00);
    return label;
}

// The drawing function captures the design by value, so it stays valid after this call has
// returned.
QLabel *face(QWidget *parent, const char *name, const QString &picture, artwork::Icon design,
            const int (&at)[4])
{
    auto *image = new toolkit::PictureBox(parent);
    image->setObjectName(QLatin1String(name));
    toolkit::place(image, at[0], at[1], at[2], at[3]);
    image->setPixmap(QPixmap(picture));
    image->setScaledContents(true);
    // Larger or on a denser screen, the face is drawn from its design at the box's size.
    image->setDrawing([design](QSize size, double) { return pictures::iconPicture(design, size); });
    return image;
}

} // namespace

// Menu commands are added in the order they are to stand. A window without a score returns before
// the labels, the listener and the model are made, so the methods that touch those need one of the
// two scored kinds.
ExerciseFrame::ExerciseFrame(toolkit::Window *window, Kind kind, int roundLength)
    : QObject(window)
    , m_window(window)
    , m_kind(kind)
{
    const bool scored = kind == Kind::Scored || kind == Kind::ScoredMatch;
    if (scored) {
        MenuAzzera = window->addMenuCommand(QStringLiteral("MenuAzzera"), tr("Azzera conteggio          "));
        connect(MenuAzzera, &QAction::triggered, this, &ExerciseFrame::MenuAzzera_Click);
    }
    MenuInformazioni = window->addMenuCommand(
        kind == Kind::Reward ? QStringLiteral("mnuInformazioni") : QStringLiteral("MenuInformazioni"),
        kind == Kind::Explore ? tr("Informazioni     ") : tr("Informazioni          "));
    connect(MenuInformazioni, &QAction::triggered, this, &ExerciseFrame::MenuInformazioni_Click);
    // The voice adds its own "Voce" command as it is constructed, so making it here is what puts
    // that command before "Esci".
    voice = new ExerciseVoice(window);
    mnuEsci = window->addMenuCommand(QStringLiteral("mnuEsci"), tr("Esci"));
    connect(mnuEsci, &QAction::triggered, this, &ExerciseFrame::mnuEsci_Click);

    if (!scored)
        return;
    const ScoreLayout &at = kind == Kind::ScoredMatch ? Match : Standard;
    QWidget *client = window->client();
    Label1 = scoreLabel(client, "Label1", tr("Esatti"), at.label1, 12);
    Label2 = scoreLabel(client, "Label2", tr("Errati"), at.label2, 12);
    // The two counters start with placeholder words; MenuAzzera_Click(), which startSeries() calls
    // first, replaces them with "0".
    EtichettaEsatti = scoreLabel(client, "EtichettaEsatti", QStringLiteral("quantiesatti"), at.esatti, 18);
    EtichettaErrati = scoreLabel(client, "EtichettaErrati", QStringLiteral("quantierrati"), at.errati, 18);
    ComandoIconaSi = face(client, "ComandoIconaSi", QStringLiteral(":/pictures/face-happy-32.gif"), artwork::Icon::HappyFace, at.faces);
    ComandoIconaNo = face(client, "ComandoIconaNo", QStringLiteral(":/pictures/face-sad-32.gif"), artwork::Icon::SadFace, at.faces);
    toolkit::describe(ComandoIconaSi, tr("Faccina contenta"));
    toolkit::describe(ComandoIconaNo, tr("Faccina triste"));
    nameCounts();
    // Both faces are visible at the start; the one on top hides the other.
    (kind == Kind::ScoredMatch ? ComandoIconaSi : ComandoIconaNo)->raise();

    listener = new ScreenReaderFeedback(window);

    // The match window puts up a whole set at a time and deals the next one itself; the
    // others ask one region at a time, and their round is the whole series.
    model = new ExerciseModel(roundLength,
                              kind == Kind::ScoredMatch ? ExerciseModel::Asking::WholeSet
                                                        : ExerciseModel::Asking::OneRegionAtATime,
                              this);
    // Slots run in the order they were connected. The frame connects within its constructor,
    // before a window can reach the model, so face, clip and count come before the window's own
    // reward on the same signal.
    connect(model, &ExerciseModel::answered, this, &ExerciseFrame::showAnswer);
    connect(model, &ExerciseModel::roundStarted, this, &ExerciseFrame::roundStarted);
    // A chosen player's answers are kept as they are given; a guest's never.
    connect(model, &ExerciseModel::answerGiven, this, [this](int region, bool correct, bool firstTry) {
        players::recordAnswer(m_window->windowName(), region, correct, firstTry);
    });
    // In the match window the end of a round is not tied to completeSeries(); that window handles
    // it itself.
    if (kind == Kind::Scored)
        connect(model, &ExerciseModel::roundCompleted, this, &ExerciseFrame::completeSeries);
}

// nameCounts() comes last because it builds the spoken names from the text the labels hold at that
// moment.
void ExerciseFrame::MenuAzzera_Click()
{
    EtichettaEsatti->setText(QStringLiteral("0"));
    EtichettaErrati->setText(QStringLiteral("0"));
    model->resetScore();
    nameCounts();
}

void ExerciseFrame::showHappyFace()
{
    ComandoIconaSi->show();
    ComandoIconaNo->hide();
}

void ExerciseFrame::showSadFace()
{
    ComandoIconaNo->show();
    ComandoIconaSi->hide();
}

// The count methods read the totals from the model, so the model must have counted the answer
// before it emits answered(). With a sixth right answer already added, the label and the sentence
// both say 6.
void ExerciseFrame::showAnswer(bool correct)
{
    if (correct) {
        showHappyFace();
        ModuloColoriSuoni::SuonoGiusto();
        showCorrectCount();
    } else {
        showSadFace();
        ModuloColoriSuoni::SuonoSbagliato();
        showWrongCount();
    }
}

void ExerciseFrame::showCorrectCount()
{
    EtichettaEsatti->setText(toolkit::numberText(ExerciseModel::correctCount()));
    nameCounts();
    const QString outcome = tr("Giusto! Esatti %1, errati %2.")
                                .arg(ExerciseModel::correctCount()).arg(ExerciseModel::wrongCount());
    toolkit::announce(ComandoIconaSi, outcome);
    // One region at a time, a right answer brings the next question, or the end of the series;
    // a pair matched leaves the others of the set to match.
    using Then = ScreenReaderFeedback::Then;
    const bool oneAtATime = m_kind == Kind::Scored;
    // With a round of 8, the seventh right answer tells the listener that a question follows. The
    // eighth says nothing follows, since the round is over and completeSeries() speaks next.
    listener->tell(outcome, !oneAtATime ? Then::SameQuestion
                            : model->correctInRound() < model->roundLength() ? Then::NextQuestion
                                                                              : Then::Nothing);
}

void ExerciseFrame::showWrongCount()
{
    EtichettaErrati->setText(toolkit::numberText(ExerciseModel::wrongCount()));
    nameCounts();
    const QString outcome = tr("Sbagliato. Esatti %1, errati %2.")
                                .arg(ExerciseModel::correctCount()).arg(ExerciseModel::wrongCount());
    toolkit::announce(ComandoIconaNo, outcome);
    const int stuckOn = model->helpFor();
    // Region 0 is a valid catalogue index, so "no help needed" is a negative number and the test
    // cannot be for zero.
    if (stuckOn < 0) {
        listener->tell(outcome, ScreenReaderFeedback::Then::SameQuestion);
        return;
    }
    // The window shows where the answer is; a listener hears it with the outcome, in one
    // sentence, and the name is said again once the clip has finished.
    const HelpWords help = helpWords(stuckOn);
    listener->tell(outcome + QLatin1Char(' ') + help.where, ScreenReaderFeedback::Then::SameQuestion);
    voice->sayName(help.name);
}

void ExerciseFrame::setHelpWords(std::function<HelpWords(int region)> words)
{
    m_helpWords = std::move(words);
}

// Without words from the window, the name comes from the catalogue and the place stays empty. The
// index is not checked, so it must be a valid region, and the catalogue must have been filled, as
// startSeries() does before the first question.
ExerciseFrame::HelpWords ExerciseFrame::helpWords(int region) const
{
    if (m_helpWords)
        return m_helpWords(region);
    return {Modulo1::Regioni[region], QString()};
}

// The names are fixed text, not bound to the labels, so this has to run after each change of a
// counter. Trimming turns " 7" into "7" within the sentence.
void ExerciseFrame::nameCounts()
{
    // The counters read as a sentence; the bare number alone says nothing to a listener.
    toolkit::describe(EtichettaEsatti, tr("Risposte esatte: %1").arg(EtichettaEsatti->text().trimmed()));
    toolkit::describe(EtichettaErrati, tr("Risposte sbagliate: %1").arg(EtichettaErrati->text().trimmed()));
}

void ExerciseFrame::MenuInformazioni_Click()
{
    Modulo1::MostraInformazioni();
}

void ExerciseFrame::mnuEsci_Click()
{
    const auto answer = toolkit::messageBox(tr("Vuoi tornare al menù?"),
                                            toolkit::MessageIcon::Question,
                                            toolkit::MessageButtons::YesNo, QStringLiteral("Orvessa"));
    if (answer != toolkit::MessageAnswer::Yes)
        return;
    // The menu is shown before this window closes, so there is no moment without a window. The
    // frame is a child of the window, so closing comes last and no member is used after it.
    toolkit::windows().show(windowName::Menu);
    toolkit::windows().close(m_window);
}

// The order matters: the counts are cleared, the catalogue is filled before questions and help
// read names from it, and the round is set before its first region is asked. takeRound() uses up a
// waiting review, so a second call plays the lesson's round.
void ExerciseFrame::startSeries()
{
    MenuAzzera_Click();
    Modulo1::InizializzaRegioni();
    model->startRound(lesson::takeRound());
    model->askNext();
}

// Runs on the model's signal, so a lesson's round and a review started by "Ripassa" both get their
// intro and title here. The intro must be stored before askNext(), or the first question would go
// out without it.
void ExerciseFrame::roundStarted()
{
    m_roundIntro = model->round().spokenName();
    showRound(model->round());
}

void ExerciseFrame::showRound(const Round &round)
{
    // The plain name is read once, before a round's name is added to it. Read again later, "Nord"
    // followed by a review would pile up as "… — Nord — Ripasso".
    if (m_title.isNull())
        m_title = m_window->accessibleName();
    const QString part = round.titleName();
    const QString title = part.isEmpty() ? m_title : tr("%1 — %2").arg(m_title, part);
    // For the whole map the window title is set to an empty string, while the accessible name goes
    // back to the plain name.
    m_window->setWindowTitle(part.isEmpty() ? QString() : title);
    m_window->setAccessibleName(title);
}

QString ExerciseFrame::takeRoundIntro()
{
    return std::exchange(m_roundIntro, QString());
}

// The intro is taken once and passed to both: a second takeRoundIntro() would return an empty
// string, and the listener would miss the round's name.
void ExerciseFrame::ask(const QString &spoken, const QString &forListener)
{
    const QString intro = takeRoundIntro();
    voice->ask(spoken, intro);
    listener->ask(forListener, intro);
}

// Unlike startSeries() this does not reset the counts, so the score carries on through the review.
// m_rewardEarned is kept as well.
void ExerciseFrame::startReview(const QList<int> &regions)
{
    model->startRound(Round::review(regions));
    model->askNext();
}

// Gives the lines for the box, such as "Da ripassare:" and then "Umbria: 2 errori". The names come
// from helpWords(), so they match what the question asked, a capital or a region.
QString ExerciseFrame::reviewText() const
{
    const QList<ExerciseModel::Miss> misses = model->review();
    if (misses.isEmpty())
        return tr("Tutte giuste al primo tentativo!");
    QStringList lines{tr("Da ripassare:")};
    for (const ExerciseModel::Miss &miss : misses)
        lines.append(tr("%1: %2").arg(helpWords(miss.region).name, wrongTriesText(miss.wrongTries)));
    return lines.join(QLatin1Char('\n'));
}

QString ExerciseFrame::wrongTriesText(int wrongTries)
{
    return wrongTries == 1 ? tr("1 errore") : tr("%1 errori").arg(wrongTries);
}

void ExerciseFrame::completeSeries()
{
    // The box keeps "Bravo!" first; the review stands below it and is read with it. The
    // voice says "Bravo!", then the review, as one utterance: each name in the names'
    // language, the rest in the language shown.
    const QString review = reviewText();
    using Words = voice::Voice::Words;
    QList<voice::Voice::Part> spoken{{tr("Bravo!"), Words::Phrase}};
    // The misses are held in a local list, because startReview() below begins a new round in the
    // same model.
    const QList<ExerciseModel::Miss> misses = model->review();
    if (misses.isEmpty()) {
        spoken.append({tr("Tutte giuste al primo tentativo!"), Words::Phrase});
    } else {
        spoken.append({tr("Da ripassare:"), Words::Phrase});
        for (const ExerciseModel::Miss &miss : misses) {
            spoken.append({helpWords(miss.region).name, Words::Name});
            spoken.append({wrongTriesText(miss.wrongTries), Words::Phrase});
        }
    }
    // Speech is started before the message box, which returns only once it has been answered;
    // after it, the words would come too late.
    voice->sayParts(spoken);
    // Once true it stays true. A finished "Nord" round sets it, and the review played after that,
    // which earns nothing itself, still leads to the puzzle. A review opened straight from the
    // menu leaves it false and ends at the menu.
    m_rewardEarned = m_rewardEarned || model->round().earnsReward();
    const QString text = tr("Bravo!") + QLatin1String("\n\n") + review;
    if (!misses.isEmpty()) {
        const auto answer = toolkit::messageBox(text, toolkit::MessageIcon::None,
                                                toolkit::MessageButtons::OkOrOther, {}, tr("&Ripassa"));
        if (answer == toolkit::MessageAnswer::Other) {
            QList<int> missed;
            for (const ExerciseModel::Miss &miss : misses)
                missed.append(miss.region);
            startReview(missed);
            // The window stays open for the review. When that round is completed this method runs
            // again, so a child can repeat until nothing is missed or OK is chosen.
            return;
        }
    } else {
        toolkit::messageBox(text);
    }
    // The puzzle is tried only if earned. The menu opens if it was not earned, or if show()
    // returns false for the puzzle.
    if (!m_rewardEarned || !toolkit::windows().show(windowName::Puzzle))
        toolkit::windows().show(windowName::Menu);
    toolkit::windows().close(m_window);
}
