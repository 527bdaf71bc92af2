// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormColora.h"

#include "ExerciseFrame.h"
#include "Modulo1.h"
#include "ModuloColoriSuoni.h"
#include "OutlineMap.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ClickGuard.h"
#include "toolkit/Colour.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Fonts.h"
#include "toolkit/Keyboard.h"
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

    auto *guard = new toolkit::ClickGuard(this);
    for (int i = 0; i < regions::Count; ++i) {
        auto *button = new QPushButton(surface);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        toolkit::place(button, variant.buttons[i].left, variant.buttons[i].top,
                       regions::ButtonSizeTwips, regions::ButtonSizeTwips);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        guard->guard(button);
        Command1[i] = button;
    }
    // Tab and the arrows among the buttons; a listener hears each by its place in reading
    // order, which says nothing of the region it stands on.
    navigation = new toolkit::KeyboardNavigation(surface, QList<QWidget *>(std::begin(Command1), std::end(Command1)));
    const QList<QWidget *> &order = navigation->controls();
    for (qsizetype n = 0; n < order.size(); ++n)
        toolkit::describe(order[n], tr("Pulsante %1 di %2 sulla mappa").arg(n + 1).arg(order.size()),
                          variant.asksCapitals ? tr("Premilo se sta sul capoluogo richiesto")
                                               : tr("Premilo se sta sulla regione richiesta"));

    Label3 = toolkit::boxedLabel(surface, QStringLiteral("Label3"), QStringLiteral("Label3"),
                                 QRect(5520, 3240, 3375, 495), 15.75);
    Label3->setAccessibleDescription(variant.asksCapitals ? tr("Il capoluogo da trovare sulla mappa")
                                                          : tr("La regione da trovare sulla mappa"));

    frame = new ExerciseFrame(this, ExerciseFrame::Kind::Scored);
}

void FormColora::load()
{
    frame->MenuAzzera_Click(); // both counts "0", both counters 0
    Modulo1::PuntoX = 100;
    Modulo1::PuntoY = 100;
    RegioniColorate = 0;
    RegioneUsata.fill(false);
    Modulo1::InizializzaRegioni();
    GeneraEsercizio();
}

void FormColora::GeneraEsercizio()
{
    if (RegioniColorate == regions::Count) {
        frame->completeSeries();
        return;
    }
    RegioneCorrente = ExerciseFrame::drawUnaskedRegion(RegioneUsata);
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
