// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modulo1.h"

#include "RegionTables.h"
#include "WindowNames.h"
#include "players/ProgramStore.h"
#include "store/DataFile.h"
#include "store/Store.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Program.h"
#include "toolkit/Random.h"
#include "toolkit/WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>

namespace Modulo1 {

// Defines the state that the windows share, and the procedures that fill the catalogue, show the
// two message boxes and start the program. Main does not fill the catalogue itself: the names are
// empty strings and the points 0 until InizializzaRegioni has run. Both boxes go through
// toolkit::messageBox, and only the exit question acts on the answer.
QString Regioni[31];
QString Capoluoghi[31];
qint16 PuntiRegione[31][3];
qint16 PuntoX = 0;
qint16 PuntoY = 0;
qint16 NumeroEsatti = 0;
qint16 NumeroErrati = 0;
qint16 NumeroColore = 0;

void InizializzaRegioni()
{
    // The loop keeps the catalogue's order, so an index means the same region here as in the
    // tables: slot 0 becomes Abruzzo, L'Aquila, with x 200 and y 200. Running it again writes the
    // same values.
    for (int i = 0; i < regions::Count; ++i) {
        const regions::Region &region = regions::Catalogue[i];
        Regioni[i] = QString::fromUtf8(region.name);
        Capoluoghi[i] = QString::fromUtf8(region.capital);
        PuntiRegione[i][1] = region.fillX;
        PuntiRegione[i][2] = region.fillY;
    }
}

void MostraInformazioni()
{
    QString text = QCoreApplication::translate(
        "Modulo1", "Orvessa 1.0: impara le venti regioni dell'Orvessa, i loro nomi e i capoluoghi.\n"
                   "Software libero: GNU GPL versione 3 o successiva.\n"
                   "Carta: dati Natural Earth (pubblico dominio), proiettati per Orvessa.\n"
                   "Progetto Orvessa: segnalazioni e suggerimenti sul tracker del progetto.");
    // Where the players and their answers are kept, and how a family removes them.
    if (players::programStore()) {
        // The folder is named only when there is a program store, in the platform's own separators
        // so that the user can find it.
        const QString folder = QDir::toNativeSeparators(store::Store::programFolder());
        // Both paths go into one arg call, which replaces %1 and %2 in a single pass; with two
        // chained calls, a "%2" inside the first path would be replaced too.
        text += QLatin1Char('\n')
                + QCoreApplication::translate("Modulo1", "I giocatori e le loro risposte restano solo su questo computer, "
                                                         "nel file %1. Per cancellare tutto, a programma chiuso, "
                                                         "si elimina la cartella %2.")
                      .arg(QDir::toNativeSeparators(store::dataFile::pathIn(store::Store::programFolder())), folder);
    }
    toolkit::messageBox(text, toolkit::MessageIcon::Information, toolkit::MessageButtons::Ok, QStringLiteral("Orvessa"));
}

void ChiediUscita()
{
    const auto answer = toolkit::messageBox(QCoreApplication::translate("Modulo1", "Vuoi uscire dal programma?"),
                                            toolkit::MessageIcon::Question,
                                            toolkit::MessageButtons::YesNo, QStringLiteral("Orvessa"));
    // Any answer other than Yes falls through, and the caller carries on.
    if (answer == toolkit::MessageAnswer::Yes)
        toolkit::endProgram();
}

void Main()
{
    // Seeding comes before the first window, so that whatever a window draws already follows the
    // clock's seed.
    toolkit::programRandom().seedFromClock();
    toolkit::windows().show(windowName::Start);
}

} // namespace Modulo1
