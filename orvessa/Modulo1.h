// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Shared state and procedures of the program: the region catalogue, the fill point, the
// answer counters, the About box, the exit question and start-up. Plain globals that live
// for the whole process, as every window reads them.
namespace Modulo1 {

// The catalogue: slots 0-19 hold the twenty regions once InizializzaRegioni has run;
// slots 20-30 stay empty. Column 0 of PuntiRegione is unused; 1 is x, 2 is y.
extern QString Regioni[31];
extern QString Capoluoghi[31];
extern qint16 PuntiRegione[31][3];

// The point the next flood fill starts from.
extern qint16 PuntoX;
extern qint16 PuntoY;

// Answers since the last reset, shared by every exercise window.
extern qint16 NumeroEsatti;
extern qint16 NumeroErrati;

// Colour number (16-colour table) of the region highlighted last in "Impara i nomi".
extern qint16 NumeroColore;

// Fills rows 0-19 of the catalogue, overwriting whatever is there.
void InizializzaRegioni();

// The About box: modal, information icon, OK.
void MostraInformazioni();

// "Vuoi uscire dal programma?": yes ends the program at once; no returns.
void ChiediUscita();

// Start-up: seeds the program's generator from the clock and shows the start window.
void Main();

} // namespace Modulo1
