// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MapWindow.h"
#include "RegionTables.h"

#include <QLatin1String>

class ExerciseFrame;
class QPushButton;

namespace toolkit {
class Beacon;
class FittedLabel;
class KeyboardNavigation;
} // namespace toolkit

// The twenty-question map exercise: a label names a region (or its capital), the child
// clicks the small button standing on it, and a correct click paints the whole region in a
// random colour. Every region is asked once; after the twentieth "Bravo!" leads to the
// puzzle. A child stuck on a question is shown the button to click. "Colora le regioni" and "Capoluoghi di regione" are this one window with
// different data: FormOrvessa2 and FormOrvessa4 below.
class FormColora : public MapWindow
{
    Q_OBJECT
public:
    struct Variant
    {
        QLatin1String name;                 // the window's name
        quint32 background;                 // 0x00BBGGRR
        const regions::TwipsPoint *buttons; // Left, Top of Command1(i), in twips
        bool asksCapitals;                  // the question names the capital, not the region
    };

    explicit FormColora(const Variant &variant);

    void load() override;

    // Asks the next region, or ends the series after twenty correct answers.
    void GeneraEsercizio();

    QPushButton *Command1[regions::Count] = {};
    toolkit::FittedLabel *Label3 = nullptr;
    ExerciseFrame *frame = nullptr; // the score, and the series of questions in its model
    toolkit::KeyboardNavigation *navigation = nullptr;
    toolkit::Beacon *help = nullptr; // rings the button asked, once the child is stuck

    // The series by the names the design gives it; the exercise model keeps it.
    int RegioneCorrente() const;
    int RegioniColorate() const;

private:
    void Command1_Click(int Index);
    void showQuestion(int region);
    void ColoraRegione(QPoint point);

    const Variant m_variant;
};

// "Colora le regioni": the question names the region.
class FormOrvessa2 : public FormColora
{
    Q_OBJECT
public:
    FormOrvessa2();
};

// "Capoluoghi di regione": the question names the capital; the buttons stand at the capitals.
class FormOrvessa4 : public FormColora
{
    Q_OBJECT
public:
    FormOrvessa4();
};
