// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Window.h"

#include <component/ClassInfo.h>
#include <component/Control.h>

#include <QPointer>
#include <memory>
#include <optional>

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

    // The dispatch identifier of a property or method of the control, as its library
    // describes it; none when the control is missing or has no member of that name.
    std::optional<component::DispId> dispatchId(const QString &member) const;

private:
    void createPuzzle();
    void Option1_Click(int index);
    void Option2_Click(int index);
    // Writes a property or calls a method of the puzzle; false (after telling the child and
    // going back to the menu) when the control is missing or the call fails.
    bool put(const QString &member, const QVariant &value);
    bool shuffle();
    // Calls a member by name, late-bound; false (after giving up) when that fails.
    bool invoke(const QString &member, component::InvokeKind kind, const QVariantList &args,
                const QString &what);
    void giveUp(const QString &reason);

    // Of the control's events only the solved puzzle is heard here, for the voice's praise:
    // the control shows a solved puzzle itself.
    std::unique_ptr<component::BasicSite> m_site;
    component::ClassInfo m_class;
    QPointer<QWidget> m_puzzleWidget;
    QString m_failure;
};
