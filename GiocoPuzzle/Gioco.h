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

// The puzzle game without a toolkit view, as views and hosts use it. A view (the widget, the
// Qt Quick item) shows its picture, passes on pointer releases and keys, and tells it its size;
// the game asks the view to resize and to repaint through Vista.
//
// Inside, each of its three jobs has a file of its own, and a move goes one way through them:
// - Partita: the rules (properties, shuffles, moves, solved tests, the blink's timing). It
//   takes the view's input, changes the board, and says what changed; it draws nothing.
// - Disegno: the drawing (the retained image at the screen's density, tiles, lines, the
//   inverted tile, the blink's frames, the keyboard's cursor). It draws what the rules said
//   changed, reading the board and the game's state, and changes neither.
// - Testi: what a person is told (the accessible name and description), read from the rules.
// This class joins them to the view, and publishes them unchanged.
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
    ~Gioco() override;

    // A new instance's values; the saved ones read from a bag, and written to one.
    void initNew();
    // From now on the blink ticks on timer (a test hands in one it ticks by hand).
    void usaTimer(std::unique_ptr<component::Timer> timer);
    void load(const component::PropertyBag &bag);
    void save(component::PropertyBag &bag) const;

    // The published properties.
    QVariant Picture() const;
    void setPicture(const QVariant &picture);
    qint16 Righe() const;
    void setRighe(qint16 righe);
    qint16 Colonne() const;
    void setColonne(qint16 colonne);
    quint32 ColoreLinea() const;
    void setColoreLinea(quint32 colore);
    qint16 SpessoreLinea() const;
    void setSpessoreLinea(qint16 spessore);
    bool SeLampeggiare() const;
    void setSeLampeggiare(bool lampeggiare);
    bool PuzzleAScambio() const;
    void setPuzzleAScambio(bool scambio);

    void MischiaCaselle();

    // The board shown `scala` times larger, for a host that scales its whole layout: the view
    // grows with it, the drawing is kept at the screen's density and releases are read back
    // in the picture's pixels. Tiles are still cut in the picture's pixels, so every scale
    // shows the same cut.
    double scala() const;
    void setScala(double scala);
    // The size the view takes to show the game whole, at the present scale: the board's once
    // one is built, the whole picture's before; empty with neither, or an empty picture.
    QSize dimensioneNaturale() const;
    // The same picture drawn for a denser screen (its device pixel ratio says how much
    // denser), shown instead of the picture's own pixels when the board is drawn denser.
    QImage nitida() const;
    void setNitida(const QImage &picture);

    // Input from the view. A pointer release anywhere; a key press, which says whether the
    // game used it (arrows move the cursor, Space and Enter play the cursor's cell).
    void rilascia(QPointF posizione);
    bool tasto(int key);
    // The view gained or lost keyboard focus; daTastiera when Tab brought it.
    void fuoco(bool preso, bool daTastiera);

    // The keyboard's cell, kept on the board; shown while the keyboard is in use.
    Cella cursore() const;
    bool cursoreVisibile() const;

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

    const Tavola &tavola() const;
    const QImage &superficie() const;
    qint16 contaLampeggi() const;
    component::UniformRandom &generatore();

signals:
    void MossaEseguita();
    void PuzzleRisolto();
    // For what a person is told: the cursor went to another cell, or a move or a shuffle
    // changed the board or what it shows as solved.
    void cursoreSpostato();
    void tavolaCambiata();

private:
    // The rules, the drawing and the view's side of them; kept out of this header, so the
    // library may rearrange them without changing what a program built against it sees.
    struct Interni;
    std::unique_ptr<Interni> d;
};
