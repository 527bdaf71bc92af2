// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "Tavola.h"

#include <component/OleColour.h>
#include <component/PropertyBag.h>
#include <component/Site.h>
#include <component/Timer.h>
#include <component/UniformRandom.h>

#include <QImage>
#include <QObject>
#include <QVariant>
#include <memory>

// The game's rules: the published properties and what their writes set off, the shuffles,
// the moves by pointer and by keyboard, the solved tests and the blink's timing. It draws
// nothing; the picture is only held and measured. Whatever it changes that shows, it says
// with one of the signals under "What is shown" (which board to show, the tile waiting for
// its partner, the blink's dark frame, the keyboard's cursor, the board's size), and
// whoever draws reads the rest from it. It never asks anything back.
//
// Property writes and MischiaCaselle throw component::Failure when the work they set off
// fails; the value written stays stored.
class Partita : public QObject
{
    Q_OBJECT

public:
    // site may be null: then nobody is designing the game and nobody hears of changes.
    Partita(component::Site *site, std::unique_ptr<component::Timer> timer, QObject *parent = nullptr);

    // A new instance's values; the saved ones read from a bag, and written to one.
    void initNew();
    // From now on the blink ticks on timer.
    void usaTimer(std::unique_ptr<component::Timer> timer);
    void load(const component::PropertyBag &bag);
    void save(component::PropertyBag &bag) const;

    // The published properties.
    QVariant Picture() const { return m_picture; }
    void setPicture(const QVariant &picture);
    qint16 Righe() const { return m_righe; }
    void setRighe(qint16 righe);
    qint16 Colonne() const { return m_colonne; }
    void setColonne(qint16 colonne);
    quint32 ColoreLinea() const { return m_coloreLinea; }
    void setColoreLinea(quint32 colore);
    qint16 SpessoreLinea() const { return m_spessoreLinea; }
    void setSpessoreLinea(qint16 spessore);
    bool SeLampeggiare() const { return m_seLampeggiare; }
    void setSeLampeggiare(bool lampeggiare);
    bool PuzzleAScambio() const { return m_puzzleAScambio; }
    void setPuzzleAScambio(bool scambio);

    void MischiaCaselle();

    // The picture as set, at one pixel to the pixel: tiles are measured and cut in its pixels.
    const QImage &immagine() const { return m_immagine; }
    // The board shown `scala` times larger. Before any board is built, the view's present
    // size (vista) stands for the board's.
    double scala() const { return m_scala; }
    void setScala(double scala, QSize vista);
    // The same picture made for a denser screen, held for whoever draws.
    const QImage &nitida() const { return m_nitida; }
    void setNitida(const QImage &picture);
    // The board's size in the picture's pixels; invalid until the game first sized its view.
    QSize tavolaPixel() const { return m_tavolaPixel; }
    // The size the view takes to show the game whole, at the present scale.
    QSize dimensioneNaturale() const;

    // Input. A release at a position in the picture's pixels; a key press, which says whether
    // the game used it; the view gained or lost the keyboard (daTastiera: Tab brought it).
    void rilascia(QPointF posizione);
    bool tasto(int key);
    void fuoco(bool preso, bool daTastiera);

    const Tavola &tavola() const { return m_tavola; }
    // The board of the present mode; whether it was built for the present counts; whether
    // it can be played (built, and of tiles with a size).
    const Griglia &attuale() const;
    bool aggiornata(const Griglia &board) const;
    bool giocabile() const;
    // The keyboard's cell, kept on the board; shown while the keyboard is in use.
    Cella cursore() const;
    bool cursoreVisibile() const { return m_cursoreVisibile; }
    // Tiles on the board, and how many of them are in their place.
    int tessere() const;
    int tessereAlPosto() const;

    qint16 contaLampeggi() const { return m_contaLampeggi; }
    component::UniformRandom &generatore() { return m_generatore; }

signals:
    // The game's events.
    void MossaEseguita();
    void PuzzleRisolto();
    // The cursor went to another cell; a move or a shuffle changed the board or what it
    // shows as solved.
    void cursoreSpostato();
    void tavolaCambiata();

    // What is shown. The board to draw as it stands (once solved, the whole picture); the
    // tile now waiting for its partner; the blink's frame without the picture; the keyboard's
    // cursor shown, hidden or moved (it is painted over the drawing, never into it).
    void mostraTavola(const Griglia &board);
    void mostraScelta(Cella cella);
    void mostraVuoto();
    void mostraCursore();
    // The board takes pixel × scala now (pixel in the picture's pixels); and the size the view
    // would take by itself (dimensioneNaturale) changed.
    void misura(QSize pixel);
    void misuraCambiata();

private:
    void notifica(const char *proprieta);
    bool modalitaUtente() const;
    QSize dimensioniImmagine() const;
    void ridimensiona(QSize pixel);
    void ridisegna();
    void mostraDiNuovo();

    void PreparaCaselle();
    void MischiaScorrimento();
    void MischiaScambio();

    void gioca(Cella cella);
    bool VerificaSoluzione();
    bool VerificaSoluzioneScambio();
    void muoviCursore(int righe, int colonne);
    void Timer1_Timer();

    component::Site *m_site;
    std::unique_ptr<component::Timer> m_timer1;
    component::UniformRandom m_generatore;   // the control's own, apart from its host's

    QVariant m_picture;
    QImage m_immagine;
    double m_scala = 1.0;
    QImage m_nitida;
    QSize m_tavolaPixel;
    qint16 m_righe = 0;
    qint16 m_colonne = 0;
    quint32 m_coloreLinea = component::SystemButtonText;
    qint16 m_spessoreLinea = 1;
    bool m_seLampeggiare = false;
    bool m_puzzleAScambio = false;

    Tavola m_tavola;
    qint16 m_contaLampeggi = 0;

    Cella m_cursore{1, 1};
    bool m_cursoreVisibile = false;
};
