// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormColora.h"

#include "ExerciseFrame.h"
#include "ExerciseVoice.h"
#include "ScreenReaderFeedback.h"
#include "Modulo1.h"
#include "WindowNames.h"
#include "exercise/ExerciseModel.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Beacon.h"
#include "toolkit/ClickGuard.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Keyboard.h"
#include "toolkit/Random.h"
#include "toolkit/Twips.h"

#include <QPushButton>

FormColora::FormColora(const Variant &variant)
    : MapWindow(variant.name, variant.background)
    , m_variant(variant)
{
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
    // order and the part of the map it lies in, which say nothing of the region it stands
    // on, and then the question.
    navigation = new toolkit::KeyboardNavigation(surface, QList<QWidget *>(std::begin(Command1), std::end(Command1)));
    const QList<QWidget *> &order = navigation->controls();
    for (qsizetype n = 0; n < order.size(); ++n)
        toolkit::describe(order[n], tr("Quadratino %1 di %2, %3")
                                        .arg(n + 1)
                                        .arg(order.size())
                                        .arg(partOfMap(toolkit::designedGeometry(order[n]).center())));

    Label3 = toolkit::boxedLabel(surface, QStringLiteral("Label3"), QStringLiteral("Label3"),
                                 QRect(5520, 3240, 3375, 495), 15.75);
    Label3->setAccessibleDescription(variant.asksCapitals ? tr("Il capoluogo da trovare sulla mappa")
                                                          : tr("La regione da trovare sulla mappa"));

    frame = new ExerciseFrame(this, ExerciseFrame::Kind::Scored);
    // The speaker stands just right of the question, in the map's margin.
    frame->voice->addListenAgain(8955, 3262, 450);
    frame->listener->setControls(order);
    connect(frame->model, &ExerciseModel::questionAsked, this, &FormColora::showQuestion);
    // A review asks regions this window has coloured already: they turn white again, so
    // the map shows what is still to find.
    connect(frame->model, &ExerciseModel::roundStarted, this, [this] {
        if (frame->model->round().kind != Round::Kind::Review)
            return;
        for (int region : frame->model->round().regions)
            fillRegion(QPoint(Modulo1::PuntiRegione[region][1], Modulo1::PuntiRegione[region][2]), Qt::white);
    });
    // Stuck on a question, the child sees its button ringed, and a listener hears it by the
    // words the button itself carries.
    help = new toolkit::Beacon(surface, QStringLiteral("helpRing"));
    connect(frame->model, &ExerciseModel::helpDue, this, [this](int region) { help->point(Command1[region]); });
    frame->setHelpWords([this, order](int region) {
        const QString name = m_variant.asksCapitals ? Modulo1::Capoluoghi[region] : Modulo1::Regioni[region];
        const QString where = tr("Aiuto: %1 è il quadratino %2 di %3, %4.")
                                  .arg(name)
                                  .arg(order.indexOf(Command1[region]) + 1)
                                  .arg(order.size())
                                  .arg(partOfMap(toolkit::designedGeometry(Command1[region]).center()));
        return ExerciseFrame::HelpWords{name, where};
    });
    // A correct click paints the region before the next one is asked.
    connect(frame->model, &ExerciseModel::answered, this, [this](bool correct) {
        if (!correct)
            return;
        const int region = RegioneCorrente();
        // The fill point stays readable in the shared globals, as the catalogue has it.
        Modulo1::PuntoX = Modulo1::PuntiRegione[region][1];
        Modulo1::PuntoY = Modulo1::PuntiRegione[region][2];
        ColoraRegione(QPoint(Modulo1::PuntoX, Modulo1::PuntoY));
    });
}

void FormColora::load()
{
    Modulo1::PuntoX = 100;
    Modulo1::PuntoY = 100;
    frame->startSeries();
}

void FormColora::GeneraEsercizio()
{
    frame->model->askNext();
}

int FormColora::RegioneCorrente() const
{
    return frame->model->currentRegion();
}

int FormColora::RegioniColorate() const
{
    return frame->model->correctInRound();
}

void FormColora::showQuestion(int region)
{
    help->clear();
    Label3->setText(m_variant.asksCapitals ? Modulo1::Capoluoghi[region] : Modulo1::Regioni[region]);
    frame->ask(Label3->text(), tr("Trova: %1").arg(Label3->text()));
}

void FormColora::Command1_Click(int Index)
{
    frame->model->answer(Index == RegioneCorrente());
}

void FormColora::ColoraRegione(QPoint point)
{
    auto &random = toolkit::programRandom();
    const int red = random.below(255);
    const int green = random.below(255);
    const int blue = random.below(255);
    fillRegion(point, QColor(red, green, blue));
}

FormOrvessa2::FormOrvessa2()
    : FormColora({windowName::Colour, 0x000080FF, regions::RegionButtons, false})
{
}

FormOrvessa4::FormOrvessa4()
    : FormColora({windowName::Capitals, 0x0000C000, regions::CapitalButtons, true})
{
}
