// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forms.h"

#include "FormAvvio.h"
#include "FormMenu.h"
#include "mymap/FormMiaMappa.h"
#include "FormOrvessa1.h"
#include "FormPuzzle.h"
#include "FormColora.h"
#include "FormOrvessa3.h"
#include "FormOrvessa5.h"
#include "WindowNames.h"
#include "toolkit/Window.h"
#include "toolkit/WindowRegistry.h"

#include <QCoreApplication>

namespace {

// The windows show no title text; a screen reader still says what each is as it opens, by
// the window's accessible name: the exercises as the menu calls them.
template<typename Form>
toolkit::WindowRegistry::Factory named(const char *title)
{
    // The pointer is captured by value and read again at each call, long after named() has
    // returned, so the title must be a string literal or otherwise outlive the registry.
    return [title] {
        toolkit::Window *window = new Form;
        // The title is translated when a window is built, not when it is registered, so it follows
        // the translators installed at that moment.
        window->setAccessibleName(QCoreApplication::translate("WindowTitle", title));
        return window;
    };
}

} // namespace

void registerForms()
{
    auto &registry = toolkit::windows();
    // QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it untranslated; its
    // context must match the one named() looks up, or the title stays in the source language.
    registry.registerWindow(windowName::Start, named<FormAvvio>(QT_TRANSLATE_NOOP("WindowTitle", "Orvessa")));
    registry.registerWindow(windowName::Menu, named<FormMenu>(QT_TRANSLATE_NOOP("WindowTitle", "Scegli un esercizio")));
    registry.registerWindow(windowName::LearnNames,
                            named<FormOrvessa1>(QT_TRANSLATE_NOOP("WindowTitle", "Impara i nomi delle regioni")));
    registry.registerWindow(windowName::Colour, named<FormOrvessa2>(QT_TRANSLATE_NOOP("WindowTitle", "Colora le regioni")));
    registry.registerWindow(windowName::Rebuild,
                            named<FormOrvessa3>(QT_TRANSLATE_NOOP("WindowTitle", "Ricostruisci l'Orvessa")));
    registry.registerWindow(windowName::Capitals,
                            named<FormOrvessa4>(QT_TRANSLATE_NOOP("WindowTitle", "Capoluoghi di regione")));
    registry.registerWindow(windowName::Match,
                            named<FormOrvessa5>(QT_TRANSLATE_NOOP("WindowTitle", "Abbina capoluoghi e regioni")));
    // FormPuzzle gives its base class this same name, and when the puzzle fails it opens
    // windowName::Menu through this registry, so it relies on that entry too.
    registry.registerWindow(windowName::Puzzle, named<FormPuzzle>(QT_TRANSLATE_NOOP("WindowTitle", "Puzzle della mappa")));
    registry.registerWindow(windowName::MyMap, named<FormMiaMappa>(QT_TRANSLATE_NOOP("WindowTitle", "La mia mappa")));
}
