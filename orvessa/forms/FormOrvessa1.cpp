// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormOrvessa1.h"

#include "ExerciseFrame.h"
#include "ExerciseVoice.h"
#include "Modulo1.h"
#include "WindowNames.h"
#include "exercise/Round.h"
#include "toolkit/Colour.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/Fonts.h"
#include "toolkit/Random.h"
#include "toolkit/Twips.h"

#include <QButtonGroup>
#include <QIcon>
#include <QRadioButton>

namespace {

// The fixed 16-colour table, numbers 0-15. Black (0) is the outline colour and never
// painted; white (15) is the colour of a region nobody has chosen.
const QColor SixteenColours[16] = {
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
};

constexpr int White = 15;
constexpr quint32 DarkGreen = 0x00008000;

} // namespace

FormOrvessa1::FormOrvessa1()
    : MapWindow(windowName::LearnNames, DarkGreen)
{
    // One exclusive group; a name raises its choice when it becomes the selected one,
    // whether by mouse or by the arrow keys.
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < regions::Count; ++i) {
        auto *option = new QRadioButton(QStringLiteral("Trentino Alto Adige"), surface);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        toolkit::place(option, 5700, 105 + 315 * i, 3255, 270);
        option->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 11.25));
        option->setAutoFillBackground(true);
        option->setBackgroundRole(QPalette::Window); // buttons fill with the button face else
        QPalette palette = option->palette();
        palette.setColor(QPalette::Window, toolkit::fromOleColour(DarkGreen));
        option->setPalette(palette);
        option->setAccessibleDescription(tr("Colora la regione sulla mappa"));
        group->addButton(option, i);
        Option1[i] = option;
    }
    connect(group, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            Option1_Click(index);
    });
    // The first name holds the focus when the window opens, but stays unselected: the map
    // opens blank and waits for the child's first choice.
    Option1[0]->setFocus();

    frame = new ExerciseFrame(this, ExerciseFrame::Kind::Explore);
}

void FormOrvessa1::load()
{
    // The point of Emilia Romagna, still white: the first choice whitens it harmlessly.
    Modulo1::PuntoX = 100;
    Modulo1::PuntoY = 100;
    Modulo1::InizializzaRegioni();
    const Round round = lesson::round();
    QRadioButton *first = nullptr;
    for (int i = 0; i < regions::Count; ++i) {
        Option1[i]->setText(Modulo1::Regioni[i]);
        Option1[i]->setEnabled(round.contains(i));
        if (!first && round.contains(i))
            first = Option1[i];
    }
    first->setFocus();
    frame->showRound(round);
    if (const QString intro = round.spokenName(); !intro.isEmpty())
        frame->voice->sayPhrase(intro);
}

void FormOrvessa1::Option1_Click(int index)
{
    for (int j = 0; j < regions::Count; ++j) {
        if (j != index)
            Option1[j]->setChecked(false);
    }
    EvidenziaRegione(White, QPoint(Modulo1::PuntoX, Modulo1::PuntoY));
    Modulo1::PuntoX = Modulo1::PuntiRegione[index][1];
    Modulo1::PuntoY = Modulo1::PuntiRegione[index][2];
    // Fourteen draws for eleven colours: the greys and light cyan would not stand out on
    // the map, so their draws go to dark red, red and yellow instead.
    Modulo1::NumeroColore = qint16(toolkit::programRandom().below(14) + 1);
    if (Modulo1::NumeroColore == 7)
        Modulo1::NumeroColore = 4;
    if (Modulo1::NumeroColore == 8)
        Modulo1::NumeroColore = 12;
    if (Modulo1::NumeroColore == 11)
        Modulo1::NumeroColore = 14;
    EvidenziaRegione(Modulo1::NumeroColore, QPoint(Modulo1::PuntoX, Modulo1::PuntoY));
    frame->voice->sayName(Modulo1::Regioni[index]);
}

void FormOrvessa1::EvidenziaRegione(int colore, QPoint point)
{
    Q_ASSERT(colore >= 0 && colore < 16);
    fillRegion(point, SixteenColours[colore]);
}
