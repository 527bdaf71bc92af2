// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseFrame.h"
#include "RegionTables.h"
#include "toolkit/Window.h"

#include <QtGlobal>

class QPushButton;

namespace toolkit {
class DrawingSurface;
class FittedLabel;
class KeyboardNavigation;
} // namespace toolkit

// The twenty-question map exercise: a label names a region (or its capital), the child
// clicks the small button standing on it, and a correct click paints the whole region in a
// random colour. Every region is asked once; after the twentieth "Bravo!" leads to the
// puzzle. "Colora le regioni" and "Capoluoghi di regione" are this one window with
// different data: FormOrvessa2 and FormOrvessa4 below.
class FormColora : public toolkit::Window
{
    Q_OBJECT
public:
    struct Variant
    {
        const char *name;                   // the window's name
        quint32 background;                 // 0x00BBGGRR
        const regions::TwipsPoint *buttons; // Left, Top of Command1(i), in twips
        bool asksCapitals;                  // the question names the capital, not the region
    };

    explicit FormColora(const Variant &variant);

    void load() override;

    // Asks the next region, or ends the series after twenty correct answers.
    void GeneraEsercizio();

    toolkit::DrawingSurface *surface = nullptr;
    QPushButton *Command1[regions::Count] = {};
    toolkit::FittedLabel *Label3 = nullptr;
    ExerciseFrame *frame = nullptr;
    toolkit::KeyboardNavigation *navigation = nullptr;

    // The series: the region asked now, those asked so far, the correct answers.
    qint16 RegioneCorrente = 0;
    ExerciseFrame::RegionsAsked RegioneUsata{};
    qint16 RegioniColorate = 0;

private:
    void Command1_Click(int Index);
    void ColoraRegione();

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
