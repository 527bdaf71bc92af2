// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "Griglia.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <vector>

class Partita;
class QPainter;

// The game's drawing: the retained image at the screen's density, the tiles, the grid lines,
// the inverted tile, the blink's frames, and the keyboard's cursor over them. It reads the
// board and the game's state from the rules (Partita) and decides nothing: the rules say
// what to show and when, and this draws it.
//
// What the rules show is noted as it stands when they say so, and drawn when the image is
// next looked at (painted, or read through superficie()): a board shown again before then,
// or wiped by the blink, is not drawn for nothing, so a view that is built, sized, scaled and
// shuffled before it first appears draws its board once, at its final density.
class Disegno : public QObject
{
    Q_OBJECT

public:
    // What the drawing needs of the view it draws for.
    class Tela
    {
    public:
        virtual ~Tela() = default;
        virtual QSize dimensione() const = 0;        // the view's size in pixels
        virtual double rapportoSchermo() const = 0;  // device pixels to a pixel of the view
        virtual void aggiorna() = 0;                 // repaint soon
    };

    Disegno(const Partita &partita, Tela &tela, QObject *parent = nullptr);
    ~Disegno() override;

    // What the rules show: a board as it stands, the tile waiting for its partner (its
    // colours inverted), the background alone.
    void disegna(const Griglia &board);
    void inverti(Cella cella);
    void pulisci();

    // The retained image follows the view's size, in device pixels; what was drawn stays.
    void adatta();
    // The view's picture: the retained image, with the keyboard's cursor over it.
    void dipingi(QPainter &painter);

    // Device pixels to a pixel of the board.
    double densita() const;
    // The retained image, with everything shown so far drawn into it.
    const QImage &superficie();

private:
    struct Quadro;
    struct Passo;

    QSize dimensioneVoluta() const;
    const QImage &sorgente();
    const QImage &nitida();
    void annota(Passo passo);
    void esegui();
    void ridimensiona(QSize dimensione, bool conserva);
    void disegnaQuadro(const Quadro &quadro);
    void disegnaCursore(QPainter &painter) const;

    const Partita &m_partita;
    Tela &m_tela;
    QImage m_superficie;   // the retained drawing in device pixels, the size of the view
    std::vector<Passo> m_daFare;   // shown, not drawn yet, in order
    QSize m_dimensione;            // the image's size once they are drawn

    // The pictures as tiles are copied from them, kept while the rules hold the same ones.
    QImage m_sorgente;
    qint64 m_chiaveSorgente = 0;
    QImage m_nitida;
    qint64 m_chiaveNitida = 0;
};
