// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormMiaMappa.h"

#include "DaysChart.h"
#include "forms/ExerciseFrame.h"
#include "forms/ExerciseVoice.h"
#include "KnowledgeLook.h"
#include "RegionMarker.h"
#include "WindowNames.h"
#include "exercise/Round.h"
#include "players/PlayerLook.h"
#include "players/ProgramStore.h"
#include "store/Store.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Colour.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Fonts.h"
#include "toolkit/Keyboard.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <optional>

namespace {

using knowledgeLook::State;

// The skill chosen last in this run: a child back from practising the capitals finds them.
store::Skill &chosenSkill()
{
    // Lives for the whole run and starts at Place. It is returned by reference, so the constructor
    // reads it and showSkill writes to the same variable.
    static store::Skill skill = store::Skill::Place;
    return skill;
}

// The chosen player's knowledge; a guest's (nothing known) without a store or a player.
const store::Knowledge &knowledge()
{
    // Static because a reference is returned: an ordinary local would be gone before the caller
    // could read it.
    static const store::Knowledge none;
    const store::Store *store = players::programStore();
    return store ? store->knowledge() : none;
}

// The exercise that asks a skill, and what the menu calls it.
QLatin1String exerciseOf(store::Skill skill)
{
    // Every skill but Capital falls to the colouring exercise. exerciseTitle makes the same split
    // and must keep to it, since the texts built from it name the exercise that this one opens.
    return skill == store::Skill::Capital ? windowName::Capitals : windowName::Colour;
}

QString exerciseTitle(store::Skill skill)
{
    return skill == store::Skill::Capital ? QCoreApplication::translate("WindowTitle", "Capoluoghi di regione")
                                          : QCoreApplication::translate("WindowTitle", "Colora le regioni");
}

QPoint fillPoint(int region)
{
    // The region number indexes the catalogue unchecked, so it must lie between 0 and
    // regions::Count - 1, as it does in the loop of showKnowledge.
    return QPoint(regions::Catalogue[region].fillX, regions::Catalogue[region].fillY);
}

// A legend's sample: a piece of region in the state's colour with its marker on it, as the
// map shows it.
class Sample : public QWidget
{
public:
    Sample(State state, QWidget *parent)
        : QWidget(parent)
        , m_state(state)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The painter is scaled back so that one unit is one device pixel: a sample 30 wide on a
        // screen of ratio 1.5 is drawn as a rectangle of 45, and its edges fall on whole pixels.
        QPainter painter(this);
        const double screen = devicePixelRatioF();
        painter.scale(1 / screen, 1 / screen);
        const QRect device(0, 0, int(std::lround(width() * screen)), int(std::lround(height() * screen)));
        // The thickness of the frame, in whole device pixels: a ratio of 1.25 gives 1, 1.5 gives
        // 2. Without the lower bound a ratio under 0.5 would round to 0 and the frame would
        // vanish.
        const int unit = std::max(1, int(std::lround(toolkit::deviceRatio(this))));
        painter.fillRect(device, Qt::black);
        painter.fillRect(device.adjusted(unit, unit, -unit, -unit), knowledgeLook::colour(m_state));
        // Taken from the same button size that places the markers on the map, so that the legend's
        // marker keeps their size if that constant changes.
        const int side = int(std::lround(toolkit::twipsToPixels(regions::ButtonSizeTwips) * toolkit::deviceRatio(this)));
        QRect marker(0, 0, side, side);
        marker.moveCenter(device.center());
        knowledgeLook::drawMarker(painter, marker, m_state);
    }

private:
    const State m_state;
};

} // namespace

// The skill is read before the body runs, because addSkillChoice checks the option that matches
// it. The texts, colours and counts stay unset here: load fills them through showKnowledge.
FormMiaMappa::FormMiaMappa()
    : MapWindow(windowName::MyMap, toolkit::LightGrey)
    , m_skill(chosenSkill())
{
    // One marker on each region, where the exercise's square stands on it.
    QList<QWidget *> markers;
    // The same k numbers the region in RegionButtons, Segnalini, the catalogue and the player's
    // knowledge, so these tables must keep one order.
    for (int k = 0; k < regions::Count; ++k) {
        auto *marker = new RegionMarker(k, surface);
        toolkit::place(marker, regions::RegionButtons[k].left, regions::RegionButtons[k].top,
                       regions::ButtonSizeTwips, regions::ButtonSizeTwips);
        // k is captured by value: the click comes long after the loop variable is gone.
        connect(marker, &RegionMarker::clicked, this, [this, k] { Segnalino_Click(k); });
        Segnalini[k] = marker;
        markers.append(marker);
    }
    navigation = new toolkit::KeyboardNavigation(surface, markers, toolkit::KeyboardNavigation::Ends::PassOn);

    // The player's own picture beside their name, as on their button: a child who cannot read
    // yet knows the map is theirs.
    Figura = new toolkit::PictureBox(surface);
    Figura->setObjectName(QStringLiteral("Figura"));
    toolkit::place(Figura, 5520, 240, 555, 555);
    Figura->setScaledContents(true);
    // Left empty here: showPlayer writes the title, with or without a player.
    Titolo = toolkit::boxedLabel(surface, QStringLiteral("Titolo"), QString(), QRect(6135, 240, 3255, 555), 15.75);
    addSkillChoice();
    addLegend();

    Conteggio = new QLabel(surface);
    Conteggio->setObjectName(QStringLiteral("Conteggio"));
    toolkit::place(Conteggio, 5520, 2835, 3870, 495);
    Conteggio->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 15.75));

    auto *caption = new QLabel(tr("Le ultime %1 settimane: un giorno per barra, in blu le domande giuste al primo tentativo")
                                   .arg(DaysChart::Weeks),
                               surface);
    caption->setObjectName(QStringLiteral("DidascaliaGiorni"));
    toolkit::place(caption, 5520, 3420, 3870, 435);
    caption->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 8.25));
    caption->setWordWrap(true);
    Giorni = new DaysChart(surface);
    toolkit::place(Giorni, 5520, 3900, 3870, 1350);
    caption->setBuddy(Giorni);

    ComandoRipassa = new QPushButton(tr("&Ripassa"), surface);
    ComandoRipassa->setObjectName(QStringLiteral("ComandoRipassa"));
    toolkit::place(ComandoRipassa, 5520, 5505, 3870, 735);
    ComandoRipassa->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 13.5));
    connect(ComandoRipassa, &QPushButton::clicked, this, &FormMiaMappa::ComandoRipassa_Click);

    frame = new ExerciseFrame(this, ExerciseFrame::Kind::Explore);
    // Comes after everything it links has been made: the navigation, both options, the chart and
    // the button.
    chainTabs();
    // Enter starts the practice at once; Tab leads to the regions.
    ComandoRipassa->setFocus();
}

void FormMiaMappa::addSkillChoice()
{
    // The strip is the parent of both options, so their places below are counted from its corner:
    // the second ends at 2130 + 1680 = 3810, inside the width of 3870.
    Abilita = new QWidget(surface);
    Abilita->setObjectName(QStringLiteral("Abilita"));
    toolkit::place(Abilita, 5520, 960, 3870, 435);
    toolkit::fillAsStrip(Abilita, toolkit::oleColour(255, 255, 255));
    toolkit::describe(Abilita, tr("Che cosa mostra la mappa"));

    SceltaDove = new QRadioButton(tr("&Dove si trova"), Abilita);
    SceltaDove->setObjectName(QStringLiteral("SceltaDove"));
    toolkit::place(SceltaDove, 60, 45, 2010, 345);
    SceltaCapoluogo = new QRadioButton(tr("&Capoluogo"), Abilita);
    SceltaCapoluogo->setObjectName(QStringLiteral("SceltaCapoluogo"));
    toolkit::place(SceltaCapoluogo, 2130, 45, 1680, 345);
    auto *group = new QButtonGroup(this);
    for (QRadioButton *option : {SceltaDove, SceltaCapoluogo}) {
        option->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 10));
        group->addButton(option);
    }
    (m_skill == store::Skill::Capital ? SceltaCapoluogo : SceltaDove)->setChecked(true);
    toolkit::oneTabStop({SceltaDove, SceltaCapoluogo});
    // A switch makes both options emit toggled, one going off and one coming on. Acting only on
    // the one coming on gives a single call of showSkill for each switch.
    connect(SceltaDove, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showSkill(store::Skill::Place);
    });
    connect(SceltaCapoluogo, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showSkill(store::Skill::Capital);
    });
}

void FormMiaMappa::addLegend()
{
    for (size_t n = 0; n < knowledgeLook::States.size(); ++n) {
        const State state = knowledgeLook::States[n];
        // Rows of 300 at a step of 360: three states begin at 1605, 1965 and 2325, and the last
        // ends at 2625, above the count at 2835. A fourth row would end at 2985 and run into it.
        const int top = 1605 + 360 * int(n);
        auto *sample = new Sample(state, surface);
        sample->setObjectName(QStringLiteral("Campione_%1").arg(n));
        toolkit::place(sample, 5520, top, 450, 300);
        auto *words = new QLabel(knowledgeLook::legend(state), surface);
        words->setObjectName(QStringLiteral("Legenda_%1").arg(n));
        toolkit::place(words, 6075, top, 3315, 300);
        words->setFont(toolkit::layoutFont(QStringLiteral("Arial"), 11.25));
        Legenda[n] = words;
    }
}

void FormMiaMappa::chainTabs()
{
    // The markers first, as a page is read (the navigation chains them); then the choice of
    // skill (one stop), the last weeks and "Ripassa", and round to the first marker.
    const QList<QWidget *> &markers = navigation->controls();
    // Each call puts its second widget right after its first, so the calls go from the front of
    // the chain to its end. The ends of the markers come from the navigation's own list, which
    // must not be empty.
    QWidget::setTabOrder(markers.last(), SceltaDove);
    QWidget::setTabOrder(SceltaDove, SceltaCapoluogo);
    QWidget::setTabOrder(SceltaCapoluogo, Giorni);
    QWidget::setTabOrder(Giorni, ComandoRipassa);
    QWidget::setTabOrder(ComandoRipassa, markers.first());
}

void FormMiaMappa::load()
{
    // Must come before the voice below, which reads the title and the count from the labels filled
    // here. When the knowledge changes later, the same method runs again, but without speaking.
    showKnowledge();
    // The knowledge of a player chosen a moment ago may still be on its way from the disk.
    if (store::Store *store = players::programStore())
        connect(store, &store::Store::knowledgeChanged, this, &FormMiaMappa::showKnowledge);
    frame->voice->sayParts({{Titolo->text(), voice::Voice::Words::Phrase},
                            {Conteggio->text(), voice::Voice::Words::Phrase}});
}

void FormMiaMappa::showSkill(store::Skill skill)
{
    // Also ends the loop with the options: checking one below emits toggled, which calls this
    // method again with the skill already stored, and that inner call returns here. For this
    // m_skill has to be set before setChecked.
    if (skill == m_skill)
        return;
    m_skill = skill;
    chosenSkill() = skill;
    (skill == store::Skill::Capital ? SceltaCapoluogo : SceltaDove)->setChecked(true);
    // Refreshes the count first, so that the phrase spoken next is the new skill's and not the
    // previous one's.
    showKnowledge();
    frame->voice->sayPhrase(Conteggio->text());
}

void FormMiaMappa::showKnowledge()
{
    showPlayer();
    const store::Knowledge &known = knowledge();
    // One date serves the whole pass, so that colours, counts, chart and due regions agree even if
    // midnight falls in between.
    const QDate today = QDate::currentDate();
    for (int k = 0; k < regions::Count; ++k) {
        const State state = known.state(k, m_skill, today);
        fillRegion(fillPoint(k), knowledgeLook::colour(state));
        // The marker keeps the state it is given, and Segnalino_Click reads it back from there.
        // The name follows the skill, so it has to be set again at every switch.
        Segnalini[k]->setState(state, knowledgeLook::named(what(k), state));
    }
    // Takes the skill as an argument because both options need their count, whichever of the two
    // is on the map.
    const auto countText = [&known, today](store::Skill skill) {
        return tr("Ne sai %1 su %2").arg(known.count(skill, State::Known, today)).arg(regions::Count);
    };
    Conteggio->setText(countText(m_skill));
    // Each choice tells a listener its count as it is reached.
    SceltaDove->setAccessibleDescription(countText(store::Skill::Place));
    SceltaCapoluogo->setAccessibleDescription(countText(store::Skill::Capital));
    Giorni->setDays(known.days(m_skill), today);
    // The button says how many regions wait before it is pressed. For one region the number is
    // part of the sentence and %1 is the exercise; for more, %1 is the number and %2 the exercise.
    const qsizetype due = known.due(m_skill, today).size();
    ComandoRipassa->setAccessibleDescription(
        due == 0   ? tr("Niente da ripassare oggi")
        : due == 1 ? tr("1 regione da ripassare, in «%1»").arg(exerciseTitle(m_skill))
                   : tr("%1 regioni da ripassare, in «%2»").arg(due).arg(exerciseTitle(m_skill)));
}

void FormMiaMappa::showPlayer()
{
    const store::Store *store = players::programStore();
    // No store and no chosen player both end as an empty value, and so as the general title with
    // the picture hidden.
    const std::optional<store::Player> player = store ? store->chosen() : std::nullopt;
    Figura->setVisible(player.has_value());
    if (!player) {
        Titolo->setText(QCoreApplication::translate("WindowTitle", "La mia mappa"));
        return;
    }
    Titolo->setText(tr("La mappa di %1").arg(player->name));
    // Copied out of the player, which is local to this method, so that the drawing function below
    // can carry the number with it and be called later at other sizes.
    const int look = player->look;
    Figura->setPixmap(QPixmap::fromImage(players::lookPicture(look, toolkit::designedGeometry(Figura).size())));
    Figura->setDrawing([look](QSize size, double) { return players::lookPicture(look, size); });
    toolkit::describe(Figura, players::lookName(look));
}

QString FormMiaMappa::what(int region) const
{
    const QString name = QLatin1String(regions::Catalogue[region].name);
    if (m_skill != store::Skill::Capital)
        return name;
    // Both names go in with one call of arg, so that a percent sign in the first is not taken for
    // a place to fill. A region Sardegna with the capital Cagliari reads "Cagliari (Sardegna)".
    return tr("%1 (%2)").arg(QLatin1String(regions::Catalogue[region].capital), name);
}

void FormMiaMappa::Segnalino_Click(int region)
{
    // The state is the marker's own, not worked out anew, so that the words match the colour on
    // show even if the day has changed since it was drawn.
    const State state = Segnalini[region]->state();
    frame->voice->sayParts({{what(region), voice::Voice::Words::Name},
                            {knowledgeLook::legend(state), voice::Voice::Words::Phrase}});
}

void FormMiaMappa::ComandoRipassa_Click()
{
    const store::Knowledge &known = knowledge();
    const QDate today = QDate::currentDate();
    // Asked again at the click and not remembered from showKnowledge, since the day may have
    // turned while the window stood open.
    const QList<int> due = known.due(m_skill, today);
    if (due.isEmpty()) {
        // A child who has not met this skill yet is shown where to begin; one who has is praised.
        const QString text = known.count(m_skill, State::Unknown, today) == regions::Count
                                 ? tr("Ancora niente da ripassare: comincia con «%1»!").arg(exerciseTitle(m_skill))
                                 : tr("Niente da ripassare oggi: bravo!");
        frame->voice->sayPhrase(text);
        toolkit::messageBox(text, toolkit::MessageIcon::Information);
        return;
    }
    // The exercise takes the review as its round when it starts, as the menu opens it.
    lesson::reviewNext(due);
    // The review is handed over before this call, because the exercise takes it on starting. If
    // the exercise does not open, this window stays and the empty list withdraws the review, which
    // a later exercise would otherwise pick up. Nothing here touches the window after its close.
    if (toolkit::windows().show(exerciseOf(m_skill)))
        toolkit::windows().close(this);
    else
        lesson::reviewNext({});
}
