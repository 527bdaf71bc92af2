// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "Gioco.h"

#include <component/Control.h>
#include <component/Dispatcher.h>

#include <QWidget>

// The picture puzzle control. Its Picture is cut into Righe × Colonne tiles which
// MischiaCaselle shuffles; the user puts them back by sliding tiles into the empty cell or,
// with PuzzleAScambio, by clicking two tiles to exchange them, with the mouse or with the
// arrow keys and Space or Enter. The game itself is Gioco's; this widget shows it, passes
// it the mouse and the keyboard, and publishes it to hosts.
//
// Hosts drive it through component::Control; the members below are what the class
// description of the library publishes by dispatch identifier. A property write throws
// component::Failure when the work it triggers fails, so call them through invoke().
class GiocoPuzzle : public QWidget, public component::Control, private Gioco::Vista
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
    QVariant Picture() const { return m_gioco.Picture(); }
    void setPicture(const QVariant &picture) { m_gioco.setPicture(picture); }
    qint16 Righe() const { return m_gioco.Righe(); }
    void setRighe(qint16 righe) { m_gioco.setRighe(righe); }
    qint16 Colonne() const { return m_gioco.Colonne(); }
    void setColonne(qint16 colonne) { m_gioco.setColonne(colonne); }
    quint32 ColoreLinea() const { return m_gioco.ColoreLinea(); }
    void setColoreLinea(quint32 colore) { m_gioco.setColoreLinea(colore); }
    qint16 SpessoreLinea() const { return m_gioco.SpessoreLinea(); }
    void setSpessoreLinea(qint16 spessore) { m_gioco.setSpessoreLinea(spessore); }
    bool SeLampeggiare() const { return m_gioco.SeLampeggiare(); }
    void setSeLampeggiare(bool lampeggiare) { m_gioco.setSeLampeggiare(lampeggiare); }
    bool PuzzleAScambio() const { return m_gioco.PuzzleAScambio(); }
    void setPuzzleAScambio(bool scambio) { m_gioco.setPuzzleAScambio(scambio); }

    Q_INVOKABLE void MischiaCaselle() { m_gioco.MischiaCaselle(); }

    double layoutScale() const { return m_gioco.scala(); }
    void setLayoutScale(double scale) { m_gioco.setScala(scale); }
    QImage sharpPicture() const { return m_gioco.nitida(); }
    void setSharpPicture(const QImage &picture) { m_gioco.setNitida(picture); }

    // The game it shows; and what tests look at and turn.
    const Gioco &gioco() const { return m_gioco; }
    const Tavola &tavola() const { return m_gioco.tavola(); }
    // The drawing in device pixels: the picture's pixels at the designed size on an
    // ordinary screen.
    const QImage &superficie() const { return m_gioco.superficie(); }
    qint16 contaLampeggi() const { return m_gioco.contaLampeggi(); }
    component::UniformRandom &generatore() { return m_gioco.generatore(); }

signals:
    void MossaEseguita();
    void PuzzleRisolto();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Gioco::Vista
    QSize dimensione() const override { return size(); }
    void ridimensiona(QSize pixel) override { resize(pixel); }
    void aggiorna() override { update(); }
    double rapportoSchermo() const override { return devicePixelRatioF(); }

    void annuncia(bool valore);

    Gioco m_gioco;
    component::Dispatcher m_dispatcher;
};
