// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormColora.h"

#include "ExerciseFrame.h"
#include "Modulo1.h"
#include "ModuloColoriSuoni.h"
#include "OutlineMap.h"
#include "toolkit/Colour.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Fonts.h"
#include "toolkit/Random.h"
#include "toolkit/Twips.h"

#include <QIcon>
#include <QImage>
#include <QPushButton>

FormColora::FormColora(const Variant &variant)
    : toolkit::Window(QLatin1String(variant.name))
    , m_variant(variant)
{
    surface = new toolkit::DrawingSurface;
    setClientWidget(surface);
    setClientSizeTwips(9510, 7785);
    setBackgroundColour(toolkit::fromOleColour(variant.background));
    setFont(toolkit::layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/face-happy-32.gif")));
    surface->setBackgroundPicture(outlineMap());
    surface->addLine(0, 6360, 5400, 6360);    // Line1, under the map
    surface->addLine(5400, 0, 5400, 6360);    // Line2, right of the map
    surface->addLine(5160, 2280, 5400, 2280); // Line3, closing the coast at the edge

    for (int i = 0; i < regions::Count; ++i) {
        auto *button = new QPushButton(surface);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setAccessibleName(QStringLiteral("Command1(%1)").arg(i));
        toolkit::place(button, variant.buttons[i].left, variant.buttons[i].top,
                       regions::ButtonSizeTwips, regions::ButtonSizeTwips);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[i] = button;
    }

    Label3 = new toolkit::FittedLabel(QStringLiteral("Label3"), surface);
    Label3->setObjectName(QStringLiteral("Label3"));
    toolkit::place(Label3, 5520, 3240, 3375, 495);
    Label3->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 15.75));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFrameShape(QFrame::Box);
    Label3->setAutoFillBackground(true);
    QPalette white = Label3->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Label3->setPalette(white);

    frame = new ExerciseFrame(this, ExerciseFrame::Kind::Scored);
}

void FormColora::load()
{
    frame->MenuAzzera_Click(); // both counts "0", both counters 0
    Modulo1::PuntoX = 100;
    Modulo1::PuntoY = 100;
    RegioniColorate = 0;
    std::fill(std::begin(RegioneUsata), std::end(RegioneUsata), false);
    Modulo1::InizializzaRegioni();
    GeneraEsercizio();
}

void FormColora::GeneraEsercizio()
{
    if (RegioniColorate == regions::Count) {
        frame->completeSeries();
        return;
    }
    // A linear probe from a random start: the first region not yet asked at or after it.
    RegioneCorrente = qint16(toolkit::programRandom().below(regions::Count));
    while (RegioneUsata[RegioneCorrente]) {
        ++RegioneCorrente;
        if (RegioneCorrente == regions::Count)
            RegioneCorrente = 0;
    }
    RegioneUsata[RegioneCorrente] = true;
    Label3->setText(m_variant.asksCapitals ? Modulo1::Capoluoghi[RegioneCorrente]
                                           : Modulo1::Regioni[RegioneCorrente]);
}

void FormColora::Command1_Click(int Index)
{
    if (Index == RegioneCorrente) {
        frame->showHappyFace();
        ExerciseFrame::countCorrect();
        ++RegioniColorate;
        ModuloColoriSuoni::SuonoGiusto();
        Modulo1::PuntoX = Modulo1::PuntiRegione[Index][1];
        Modulo1::PuntoY = Modulo1::PuntiRegione[Index][2];
        ColoraRegione();
        frame->showCorrectCount();
        GeneraEsercizio();
    } else {
        frame->showSadFace();
        ExerciseFrame::countWrong();
        ModuloColoriSuoni::SuonoSbagliato();
        frame->showWrongCount();
    }
}

void FormColora::ColoraRegione()
{
    auto &random = toolkit::programRandom();
    const int red = random.below(255);
    const int green = random.below(255);
    const int blue = random.below(255);
    surface->floodFill(QPoint(Modulo1::PuntoX, Modulo1::PuntoY), QColor(red, green, blue));
}

FormOrvessa2::FormOrvessa2()
    : FormColora({"FormOrvessa2", 0x000080FF, regions::RegionButtons, false})
{
}

FormOrvessa4::FormOrvessa4()
    : FormColora({"FormOrvessa4", 0x0000C000, regions::CapitalButtons, true})
{
}
