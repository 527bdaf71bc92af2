// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "OrvessaPuzzleExport.h"
#include "Tavola.h"

#include <component/Control.h>
#include <component/Dispatcher.h>
#include <component/OleColour.h>
#include <component/Timer.h>
#include <component/UniformRandom.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

// The picture puzzle control. Its Picture is cut into Righe × Colonne tiles which
// MischiaCaselle shuffles; the user puts them back by sliding tiles into the empty cell or,
// with PuzzleAScambio, by clicking two tiles to exchange them. The board logic is Tavola's;
// this widget draws on a retained surface, resizes itself, blinks and raises the events.
//
// It has two faces over the same state:
// - the late-bound one, through component::Control: invoke() by the dispatch identifiers of
//   the library's class description, with its types (16-bit counts, colours as 0x00BBGGRR
//   or system colour numbers, a picture that may be none). Its members are the dispatch…
//   properties and methods below; they throw component::Failure, which invoke() returns.
// - the Qt one, for forms, Qt Designer and early-bound C++: properties of the published
//   names typed as Qt's editors expect (QPixmap, int, QColor), MischiaCaselle() and the two
//   signals. Nothing there throws; a failure is kept in lastError().
class ORVESSA_PUZZLE_EXPORT GiocoPuzzle : public QWidget, public component::Control
{
    Q_OBJECT
    Q_CLASSINFO("LateBoundPrefix", "dispatch")
    Q_PROPERTY(QPixmap Picture READ pixmap WRITE setPicture)
    Q_PROPERTY(int Righe READ Righe WRITE setRighe)
    Q_PROPERTY(int Colonne READ Colonne WRITE setColonne)
    Q_PROPERTY(QColor ColoreLinea READ coloreLinea WRITE setColoreLinea)
    Q_PROPERTY(int SpessoreLinea READ SpessoreLinea WRITE setSpessoreLinea)
    Q_PROPERTY(bool SeLampeggiare READ SeLampeggiare WRITE setSeLampeggiare)
    Q_PROPERTY(bool PuzzleAScambio READ PuzzleAScambio WRITE setPuzzleAScambio)

    Q_PROPERTY(QVariant dispatchPicture READ Picture WRITE setPicture DESIGNABLE false STORED false)
    Q_PROPERTY(qint16 dispatchRighe READ Righe WRITE setRighe DESIGNABLE false STORED false)
    Q_PROPERTY(qint16 dispatchColonne READ Colonne WRITE setColonne DESIGNABLE false STORED false)
    Q_PROPERTY(quint32 dispatchColoreLinea READ ColoreLinea WRITE setColoreLinea DESIGNABLE false STORED false)
    Q_PROPERTY(qint16 dispatchSpessoreLinea READ SpessoreLinea WRITE setSpessoreLinea DESIGNABLE false STORED false)

public:
    // A control on its own, as a form or a program makes it: no container, so in user
    // mode, described by the library's own class description, on a real timer.
    explicit GiocoPuzzle(QWidget *parent = nullptr);
    // A control in a container that hosts components; timer stands in for Timer1.
    GiocoPuzzle(const component::ClassInfo &description, component::Site *site, QWidget *parent = nullptr,
                std::unique_ptr<component::Timer> timer = {});

    // The class description the library publishes (identities, members, dispatch identifiers).
    static const component::ClassInfo &description();

    // component::Control
    QWidget *widget() override { return this; }
    component::ErrorCode initNew() override;
    component::ErrorCode load(const component::PropertyBag &bag) override;
    component::ErrorCode save(component::PropertyBag &bag) const override;
    component::InvokeResult invoke(component::DispId member, component::InvokeKind kind,
                                   const QVariantList &args = {}) override;

    // --- The Qt face -------------------------------------------------------------------------
    // A null pixmap is no picture.
    QPixmap pixmap() const;
    void setPicture(const QPixmap &picture);
    void setPicture(const QImage &picture);
    void setRighe(int righe);
    void setColonne(int colonne);
    // The colour the lines are drawn in; a system colour reads as its present colour.
    QColor coloreLinea() const;
    void setColoreLinea(const QColor &colore);
    void setSpessoreLinea(int spessore);
    // Builds and shuffles the board; false when it cannot, with the reason in lastError().
    Q_INVOKABLE bool MischiaCaselle();
    // The error of the last call of the Qt face, ErrorCode::None when it succeeded.
    component::ErrorCode lastError() const { return m_ultimoErrore; }

    // --- The late-bound face -----------------------------------------------------------------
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

    Q_INVOKABLE void dispatchMischiaCaselle();

    // What tests look at and turn: the board, the drawing, the blink and the generator.
    const Tavola &tavola() const { return m_tavola; }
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
    bool tipizzata(const std::function<void()> &work);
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
    void Timer1_Timer();

    component::Site *m_site;
    component::Dispatcher m_dispatcher;
    std::unique_ptr<component::Timer> m_timer1;
    component::UniformRandom m_generatore;   // the control's own, apart from its host's

    QVariant m_picture;
    QImage m_sorgente;   // the picture as tiles are copied from it
    qint16 m_righe = 0;
    qint16 m_colonne = 0;
    quint32 m_coloreLinea = component::SystemButtonText;
    qint16 m_spessoreLinea = 1;
    bool m_seLampeggiare = false;
    bool m_puzzleAScambio = false;

    Tavola m_tavola;
    qint16 m_contaLampeggi = 0;
    QImage m_superficie;   // the retained drawing, the size of the control
    component::ErrorCode m_ultimoErrore = component::ErrorCode::None;
};
