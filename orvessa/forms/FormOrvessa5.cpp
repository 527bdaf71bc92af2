// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormOrvessa5.h"

#include "ExerciseFrame.h"
#include "ExerciseVoice.h"
#include "ScreenReaderFeedback.h"
#include "Modulo1.h"
#include "ModuloColoriSuoni.h"
#include "WindowNames.h"
#include "exercise/ExerciseModel.h"
#include "exercise/Round.h"
#include "toolkit/Beacon.h"
#include "toolkit/Colour.h"
#include "toolkit/DragDrop.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Fonts.h"
#include "toolkit/Properties.h"
#include "toolkit/Random.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

#include <algorithm>

namespace {

constexpr int Pairs = 7;

// The board's rows, in twips: a name box is put on a row, capital box i always sits on row i.
constexpr int rowTop(int row) { return 105 + 735 * row; }

// A name or capital box of the board, an element of its control array.
QLabel *box(QWidget *parent, const char *name, int index, const QString &caption, int left,
            int top, double points)
{
    QLabel *label = toolkit::boxedLabel(parent, QLatin1String(name), caption,
                                        QRect(left, top, 2505, 375), points);
    toolkit::setArrayIndex(label, index);
    return label;
}

// Labels keep their left edge; only the top moves, in twips like the layout.
// Tops in the designed layout, whatever size the window is shown at.
int top(const QLabel *label) { return toolkit::pixelsToTwips(toolkit::designedGeometry(label).y()); }
void setTop(QLabel *label, int twips)
{
    const QRect designed = toolkit::designedGeometry(label);
    toolkit::setDesignedGeometry(label, designed.translated(0, toolkit::twipsToPixels(twips) - designed.y()));
}

bool isBlack(const QColor &colour) { return toolkit::toOleColour(colour) == 0; }

} // namespace

FormOrvessa5::FormOrvessa5()
    : toolkit::Window(windowName::Match)
{
    setClientSizeTwips(10305, 7695);
    setFont(toolkit::layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    // The stored orange; the start step replaces it before the child can act.
    setBackgroundColour(toolkit::fromOleColour(0x000080FF));
    frame = new ExerciseFrame(this, ExerciseFrame::Kind::ScoredMatch, Pairs);
    // A set once matched is dealt afresh at once.
    connect(frame->model, &ExerciseModel::roundCompleted, this, &FormOrvessa5::ScombiccheraPosti);

    dragDrop = new toolkit::DragDrop(client());
    // The capital boxes are the only drop targets.
    connect(dragDrop, &toolkit::DragDrop::dropped, this,
            [this](QWidget *, int index, QWidget *source) { Label4_DragDrop(index, source); });
    // A child who cannot read the boxes hears the name picked up, and matches by ear.
    connect(dragDrop, &toolkit::DragDrop::pickedUp, this, [this](QWidget *source) {
        frame->voice->sayName(toolkit::property(source, "Caption").toString());
        // A name the child is stuck on shows its capital again each time it is picked up;
        // any other name shows none.
        const int region = regionOf(source);
        if (region >= 0 && frame->model->helpShown(region))
            showHelpFor(region);
        else
            help->clear();
    });
    help = new toolkit::Beacon(client(), QStringLiteral("helpRing"));
    connect(frame->model, &ExerciseModel::helpDue, this, &FormOrvessa5::showHelpFor);
    frame->setHelpWords([](int region) {
        return ExerciseFrame::HelpWords{Modulo1::Regioni[region],
                                        tr("Aiuto: il capoluogo di %1 è %2.")
                                            .arg(Modulo1::Regioni[region], Modulo1::Capoluoghi[region])};
    });

    // The captions the name boxes were designed with; the first set replaces them.
    static const char *const DesignCaptions[Pairs] = {"GENNAIO", "FEBBRAIO", "MARZO", "APRILE",
                                                       "MAGGIO",  "GIUGNO",   "LUGLIO"};
    for (int i = 0; i < Pairs; ++i) {
        Label3[i] = box(client(), "Label3", i, QLatin1String(DesignCaptions[i]), 105,
                        105 + 525 * i, 14.25);
        dragDrop->setDragSource(Label3[i]);
        Label4[i] = box(client(), "Label4", i, QStringLiteral("Label4"), 2940,
                        rowTop(i), 12);
        Label4[i]->setAccessibleDescription(tr("Capoluogo"));
        dragDrop->setDropTarget(Label4[i]);
    }
    // The question stays the same all along: each name is heard with it.
    frame->listener->setControls(QList<QWidget *>(std::begin(Label3), std::end(Label3)));
    frame->listener->ask(tr("Nome di regione: portalo sul suo capoluogo"));

    connect(this, &toolkit::Window::activated, this, &FormOrvessa5::start);
    // A wrong match turns the board black; the next right one gives it a colour again,
    // drawn before the clip is.
    connect(frame->model, &ExerciseModel::answerCounted, this, [this](bool correct) {
        if (!correct)
            setBackgroundColour(Qt::black);
        else if (isBlack(backgroundColour()))
            setBackgroundColour(toolkit::fromOleColour(ModuloColoriSuoni::ColoreCasuale()));
    });
}

void FormOrvessa5::start()
{
    // Activation comes back after a message box or another program; the board is dealt
    // only the first time, when the window has just been opened.
    if (m_started)
        return;
    m_started = true;
    frame->MenuAzzera_Click();
    Modulo1::InizializzaRegioni();
    ScombiccheraPosti();
    // A part of the map is named once, as the first set is dealt; a listener hears it with
    // the question.
    const QString intro = frame->model->round().spokenName();
    if (!intro.isEmpty())
        frame->voice->sayPhrase(intro);
    frame->listener->ask(frame->listener->question(), intro);
}

void FormOrvessa5::ScombiccheraPosti()
{
    setBackgroundColour(toolkit::fromOleColour(ModuloColoriSuoni::ColoreCasuale()));
    // The set is the model's round, its regions in the order of the boxes.
    Round set = lesson::round();
    set.regions = ExerciseModel::drawDistinctRegions(std::min(Pairs, int(set.regions.size())), set.regions);
    frame->model->startRound(set);
    help->clear();
    for (int i = 0; i < Pairs; ++i) {
        const bool dealt = i < pairs();
        const int k = dealt ? set.regions[i] : -1;
        Label3[i]->setText(dealt ? Modulo1::Regioni[k] : QString());
        Label4[i]->setText(dealt ? Modulo1::Capoluoghi[k] : QString());
        Label3[i]->setVisible(dealt);
        Label4[i]->setVisible(dealt);
        dragDrop->setDragSource(Label3[i], dealt);
        dragDrop->setDropTarget(Label4[i], dealt);
    }
    MescolaNomi();
}

void FormOrvessa5::MescolaNomi()
{
    // A top of 0 marks a name box that has no row yet.
    const int n = pairs();
    for (int i = 0; i < n; ++i)
        setTop(Label3[i], 0);
    for (int row = 0; row < n; ++row) {
        int j = toolkit::programRandom().below(n);
        while (top(Label3[j]) != 0) {
            ++j;
            if (j == n)
                j = 0;
        }
        setTop(Label3[j], rowTop(row));
    }
}

int FormOrvessa5::pairs() const
{
    return int(frame->model->round().regions.size());
}

void FormOrvessa5::Label4_DragDrop(int Index, QWidget *Source)
{
    const bool correct = toolkit::property(Source, "Index").toInt() == Index;
    if (correct)
        matchPair(Source, Index);
    // Matched, the name needs its help no more.
    if (correct && help->target() == Label4[Index])
        help->clear();
    frame->model->answer(correct, regionOf(Source));
}

int FormOrvessa5::regionOf(QWidget *name) const
{
    const QList<int> &dealt = frame->model->round().regions;
    const int index = toolkit::property(name, "Index").toInt();
    return index >= 0 && index < dealt.size() ? dealt[index] : -1;
}

void FormOrvessa5::showHelpFor(int region)
{
    const qsizetype box = frame->model->round().regions.indexOf(region);
    if (box >= 0)
        help->point(Label4[box]);
}

void FormOrvessa5::matchPair(QWidget *name, int Index)
{
    Label4[Index]->setText(Label4[Index]->text() + QStringLiteral("  ")
                           + toolkit::property(name, "Caption").toString());
    toolkit::setProperty(name, "Caption", QString());
    // The emptied name box has done its work in this set: it no longer starts a drag, so it
    // cannot be matched a second time and close the set before every pair is done.
    dragDrop->setDragSource(name, false);
}
