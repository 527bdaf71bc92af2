// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

#include <QPointer>
#include <memory>

class QGroupBox;
class QRadioButton;
class ExerciseFrame;

namespace component {
class BasicSite;
class Control;
} // namespace component

// The reward after a completed map: a picture puzzle of the coloured map. The puzzle is the
// GiocoPuzzle control of the Puzzle component library, created by its class identity from
// the window's saved layout data and driven only by dispatch identifier.
class FormPuzzle : public toolkit::Window
{
    Q_OBJECT
public:
    FormPuzzle();
    ~FormPuzzle() override;

    void load() override;

    // The hosted control; null when it could not be created.
    component::Control *GiocoPuzzle1 = nullptr;

    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1[3] = {};
    QGroupBox *Frame2 = nullptr;
    QRadioButton *Option2[2] = {};
    ExerciseFrame *frame = nullptr;

    // Dispatch identifiers of the members this window uses.
    static constexpr qint32 DispRighe = 0x68030005;
    static constexpr qint32 DispColonne = 0x68030004;
    static constexpr qint32 DispPuzzleAScambio = 0x68030000;
    static constexpr qint32 DispMischiaCaselle = 0x60030012;

private:
    void createPuzzle();
    void Option1_Click(int index);
    void Option2_Click(int index);
    // Writes a property or calls a method of the puzzle; false (after telling the child and
    // going back to the menu) when the control is missing or the call fails.
    bool put(qint32 member, const QVariant &value);
    bool shuffle();
    void giveUp(const QString &reason);

    std::unique_ptr<component::BasicSite> m_site;
    QPointer<QWidget> m_puzzleWidget;
    QString m_failure;
};
