// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "Tavola.h"

#include <component/Control.h>
#include <component/Dispatcher.h>
#include <component/OleColour.h>
#include <component/Timer.h>
#include <component/UniformRandom.h>

#include <QImage>
#include <QVariant>
#include <QWidget>
#include <memory>

// The picture puzzle control. Its Picture is cut into Righe × Colonne tiles which
// MischiaCaselle shuffles; the user puts them back by sliding tiles into the empty cell or,
// with PuzzleAScambio, by clicking two tiles to exchange them. The board logic is Tavola's;
// this widget draws on a retained surface, resizes itself, blinks and raises the events.
//
// Hosts drive it through component::Control; the members below are what the class
// description of the library publishes by dispatch identifier. A property write throws
// component::Failure when the work it triggers fails, so call them through invoke().
class GiocoPuzzle : public QWidget, public component::Control
{
    Q_OBJECT
    Q_PROPERTY(QVariant Picture READ Picture WRITE setPicture)
    Q_PROPERTY(qint16 Righe READ Righe WRITE setRighe)
    Q_PROPERTY(qint16 Colonne READ Colonne WRITE setColonne)
    Q_PROPERTY(quint32 ColoreLinea READ ColoreLinea WRITE setColoreLinea)
    Q_PROPERTY(qint16 SpessoreLinea READ SpessoreLinea WRITE setSpessoreLinea)
    Q_PROPERTY(bool SeLampeggiare READ SeLampeggiare WRITE setSeLampeggiare)
    Q_PROPERTY(bool PuzzleAScambio READ PuzzleAScambio WRITE setPuzzleAScambio)
    // Not published: how much larger a host that scales its whole layout shows the board.
    Q_PROPERTY(double layoutScale READ layoutScale WRITE setLayoutScale)
    // Not published: the same picture drawn for a denser screen (its device pixel ratio says
    // how much denser), shown instead of the picture's own pixels when the board is larger.
    Q_PROPERTY(QImage sharpPicture READ sharpPicture WRITE setSharpPicture)

public:
    // timer stands in for Timer1; by default a real one.
    GiocoPuzzle(const component::ClassInfo &description, component::Site *site, QWidget *parent = nullptr,
                std::unique_ptr<component::Timer> timer = {});

    // component::Control
    QWidget *widget() override { return this; }
    component::ErrorCode initNew() override;
    component::ErrorCode load(const component::PropertyBag &bag) override;
    component::ErrorCode save(component::PropertyBag &bag) const override;
    component::InvokeResult invoke(component::DispId member, component::InvokeKind kind,
                                   const QVariantList &args = {}) override;

    // The picture: none (an invalid QVariant), or a QImage, possibly empty (0 × 0).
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

    Q_INVOKABLE void MischiaCaselle();

    // The board shown `scale` times larger: the control grows with it, its drawing is kept at
    // the screen's density, releases are read back in the picture's pixels. Tiles are still
    // cut in the picture's pixels, so every scale shows the same cut.
    double layoutScale() const { return m_scala; }
    void setLayoutScale(double scale);
    QImage sharpPicture() const { return m_nitida; }
    void setSharpPicture(const QImage &picture);

    // What tests look at and turn: the board, the drawing, the blink and the generator.
    const Tavola &tavola() const { return m_tavola; }
    // The drawing in device pixels: the picture's pixels at the designed size on an
    // ordinary screen.
    const QImage &superficie() const { return m_superficie; }
    qint16 contaLampeggi() const { return m_contaLampeggi; }
    component::UniformRandom &generatore() { return m_generatore; }

signals:
    void MossaEseguita();
    void PuzzleRisolto();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void notifica(const char *proprieta);
    bool modalitaUtente() const;
    QSize dimensioniImmagine() const;
    void ridimensiona(QSize pixel);

    void PreparaCaselle();
    void MischiaScorrimento();
    void MischiaScambio();

    void rilascia(QPointF posizione);
    bool VerificaSoluzione();
    bool VerificaSoluzioneScambio();
    bool attuale(const Griglia &board) const;

    void ridisegna();
    void DisegnaCaselle() { disegna(m_tavola.scorrimento()); }
    void DisegnaCaselleScambio() { disegna(m_tavola.scambio()); }
    void disegna(const Griglia &board);
    void invertiCasella(Cella cella);
    void pulisci();
    void adattaSuperficie();
    double densita() const;   // device pixels to a pixel of the board
    void mostraDiNuovo();
    void Timer1_Timer();

    component::Site *m_site;
    component::Dispatcher m_dispatcher;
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
    QImage m_superficie;   // the retained drawing, the size of the control
};
