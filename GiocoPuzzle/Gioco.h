// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "OrvessaPuzzleExport.h"
#include "Tavola.h"

#include <component/ErrorCode.h>
#include <component/OleColour.h>
#include <component/PropertyBag.h>
#include <component/Site.h>
#include <component/Timer.h>
#include <component/UniformRandom.h>

#include <QImage>
#include <QObject>
#include <QVariant>
#include <memory>

class QPainter;

// The puzzle game without a toolkit view: the properties and what their writes set off,
// the shuffles, the moves by pointer and by keyboard, the solved tests, the blink, and the
// drawing onto a retained image. A view (the widget, the Qt Quick item) shows the image,
// passes on pointer releases and keys, and tells the game its size; the game asks the view
// to resize and to repaint through Vista.
//
// Property writes and MischiaCaselle throw component::Failure when the work they set off
// fails; the view turns that into what its host expects.
class ORVESSA_PUZZLE_EXPORT Gioco : public QObject
{
    Q_OBJECT

public:
    // What the game needs of the view that shows it.
    class Vista
    {
    public:
        virtual ~Vista() = default;
        virtual QSize dimensione() const = 0;       // the view's size in pixels
        virtual void ridimensiona(QSize pixel) = 0;  // the game sizes its view
        virtual void aggiorna() = 0;                 // repaint soon
        // Device pixels to a pixel of the view: the game keeps its drawing that dense.
        virtual double rapportoSchermo() const { return 1.0; }
        // The size the game would have its view take changed (dimensioneNaturale): a
        // view in a layout tells its layout.
        virtual void misuraCambiata() {}
    };

    // site may be null: then nobody is designing the view and nobody hears of changes.
    // timer stands in for Timer1; by default a real one.
    Gioco(Vista &vista, component::Site *site, std::unique_ptr<component::Timer> timer = {},
          QObject *parent = nullptr);

    // A new instance's values; the saved ones read from a bag, and written to one.
    void initNew();
    // From now on the blink ticks on timer (a test hands in one it ticks by hand).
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

    // The board shown `scala` times larger, for a host that scales its whole layout: the view
    // grows with it, the drawing is kept at the screen's density and releases are read back
    // in the picture's pixels. Tiles are still cut in the picture's pixels, so every scale
    // shows the same cut.
    double scala() const { return m_scala; }
    void setScala(double scala);
    // The size the view takes to show the game whole, at the present scale: the board's once
    // one is built, the whole picture's before; empty with neither, or an empty picture.
    QSize dimensioneNaturale() const;
    // The same picture drawn for a denser screen (its device pixel ratio says how much
    // denser), shown instead of the picture's own pixels when the board is drawn denser.
    QImage nitida() const { return m_nitida; }
    void setNitida(const QImage &picture);

    // Input from the view. A pointer release anywhere; a key press, which says whether the
    // game used it (arrows move the cursor, Space and Enter play the cursor's cell).
    void rilascia(QPointF posizione);
    bool tasto(int key);
    // The view gained or lost keyboard focus; daTastiera when Tab brought it.
    void fuoco(bool preso, bool daTastiera);

    // The keyboard's cell, kept on the board; shown while the keyboard is in use.
    Cella cursore() const;
    bool cursoreVisibile() const { return m_cursoreVisibile; }

    // The view's picture: the retained image, with the keyboard's cursor over it.
    void dipingi(QPainter &painter);
    void adattaSuperficie();
    // Device pixels to a pixel of the board.
    double densita() const;

    // What a person is told of the game: the puzzle and the cursor's cell in a few words,
    // the whole state in a sentence; and how many tiles are in their place.
    QString nomeAccessibile() const;
    QString descrizioneAccessibile() const;
    int tessere() const;
    int tessereAlPosto() const;

    const Tavola &tavola() const { return m_tavola; }
    const QImage &superficie() const { return m_superficie; }
    qint16 contaLampeggi() const { return m_contaLampeggi; }
    component::UniformRandom &generatore() { return m_generatore; }

signals:
    void MossaEseguita();
    void PuzzleRisolto();
    // For what a person is told: the cursor went to another cell, or a move or a shuffle
    // changed the board or what it shows as solved.
    void cursoreSpostato();
    void tavolaCambiata();

private:
    void notifica(const char *proprieta);
    bool modalitaUtente() const;
    QSize dimensioniImmagine() const;
    void ridimensiona(QSize pixel);

    void PreparaCaselle();
    void MischiaScorrimento();
    void MischiaScambio();

    const Griglia &attuale() const;
    bool giocabile() const;
    void gioca(Cella cella);
    bool VerificaSoluzione();
    bool VerificaSoluzioneScambio();
    bool aggiornata(const Griglia &board) const;
    void muoviCursore(int righe, int colonne);

    void ridisegna();
    void DisegnaCaselle() { disegna(m_tavola.scorrimento()); }
    void DisegnaCaselleScambio() { disegna(m_tavola.scambio()); }
    void disegna(const Griglia &board);
    void disegnaCursore(QPainter &painter) const;
    void invertiCasella(Cella cella);
    void pulisci();
    void Timer1_Timer();
    void mostraDiNuovo();

    Vista &m_vista;
    component::Site *m_site;
    std::unique_ptr<component::Timer> m_timer1;
    component::UniformRandom m_generatore;   // the control's own, apart from its host's

    QVariant m_picture;
    QImage m_sorgente;   // the picture as tiles are copied from it
    double m_scala = 1.0;
    QImage m_nitida;     // the sharp drawing of the picture, if any
    QSize m_tavolaPixel; // the board's size in the picture's pixels
    qint16 m_righe = 0;
    qint16 m_colonne = 0;
    quint32 m_coloreLinea = component::SystemButtonText;
    qint16 m_spessoreLinea = 1;
    bool m_seLampeggiare = false;
    bool m_puzzleAScambio = false;

    Tavola m_tavola;
    qint16 m_contaLampeggi = 0;
    QImage m_superficie;   // the retained drawing in device pixels, the size of the view

    Cella m_cursore{1, 1};
    bool m_cursoreVisibile = false;
};
