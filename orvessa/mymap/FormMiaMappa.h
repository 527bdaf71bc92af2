// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KnowledgeLook.h"
#include "forms/MapWindow.h"
#include "RegionTables.h"
#include "store/Answer.h"

#include <QLabel>

class DaysChart;
class ExerciseFrame;
class QPushButton;
class QRadioButton;
class RegionMarker;

namespace toolkit {
class FittedLabel;
class KeyboardNavigation;
class PictureBox;
} // namespace toolkit

// "La mia mappa": what the chosen player knows, as a picture a parent reads at a glance and a
// child can act on. The map of Orvessa with every region in the colour of its state in the
// player's schedule, for one skill at a time (where it lies, or its capital): never asked,
// to review today, known. Beside it the legend, the count in words ("Ne sai 12 su 20"), the
// last weeks of play, and "Ripassa", which opens the skill's exercise with a round of exactly
// the regions due today.
//
// Everything comes from the knowledge the store keeps in memory: the window never waits on
// the disk. Each region is a marker a listener hears with its state, reached by the arrow
// keys as on the exercise maps; Tab reads them as a page is read, then goes on to the choice
// of skill, the last weeks and "Ripassa".
class FormMiaMappa : public MapWindow
{
    Q_OBJECT
public:
    FormMiaMappa();

    // Shows the chosen player's knowledge and says the title.
    void load() override;

    // The skill shown; the choice holds until the program ends.
    store::Skill skill() const { return m_skill; }
    void showSkill(store::Skill skill);

    toolkit::PictureBox *Figura = nullptr;   // the player's own picture
    toolkit::FittedLabel *Titolo = nullptr;  // "La mappa di Giulia"
    RegionMarker *Segnalini[regions::Count] = {};
    QWidget *Abilita = nullptr;              // the choice of skill
    QRadioButton *SceltaDove = nullptr;      // "Dove si trova"
    QRadioButton *SceltaCapoluogo = nullptr; // "Capoluogo"
    QLabel *Legenda[knowledgeLook::States.size()] = {}; // the states' words, in the legend's order
    QLabel *Conteggio = nullptr;             // "Ne sai 12 su 20"
    DaysChart *Giorni = nullptr;             // the last weeks
    QPushButton *ComandoRipassa = nullptr;   // "Ripassa"
    ExerciseFrame *frame = nullptr;          // "Informazioni", "Voce" and "Esci"
    toolkit::KeyboardNavigation *navigation = nullptr;

private:
    void addSkillChoice();
    void addLegend();
    void chainTabs();
    void showPlayer();
    void showKnowledge();
    void ComandoRipassa_Click();
    void Segnalino_Click(int region);
    // What a marker names: the region, or for the capital the city and its region.
    QString what(int region) const;

    store::Skill m_skill;
};
