// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "Gioco.h"
#include "OrvessaPuzzleExport.h"

#include <component/Control.h>
#include <component/Dispatcher.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

// The picture puzzle control. Its Picture is cut into Righe × Colonne tiles which
// MischiaCaselle shuffles; the user puts them back by sliding tiles into the empty cell or,
// with PuzzleAScambio, by clicking two tiles to exchange them, with the mouse or with the
// arrow keys and Space or Enter. The game itself is Gioco's; this widget shows it, passes
// it the mouse and the keyboard, and publishes it to hosts.
//
// It has two faces over the same state:
// - the late-bound one, through component::Control: invoke() by the dispatch identifiers of
//   the library's class description, with its types (16-bit counts, colours as 0x00BBGGRR
//   or system colour numbers, a picture that may be none). Its members are the dispatch…
//   properties and methods below; they throw component::Failure, which invoke() returns.
// - the Qt one, for forms, Qt Designer and early-bound C++: properties of the published
//   names typed as Qt's editors expect (QPixmap, int, QColor), MischiaCaselle() and the two
//   signals. Nothing there throws; a failure is kept in lastError().
class ORVESSA_PUZZLE_EXPORT GiocoPuzzle : public QWidget, public component::Control, private Gioco::Vista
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
    // Not published: how much larger a host that scales its whole layout shows the board.
    Q_PROPERTY(double layoutScale READ layoutScale WRITE setLayoutScale DESIGNABLE false STORED false)
    // Not published: the same picture drawn for a denser screen (its device pixel ratio says
    // how much denser), shown instead of the picture's own pixels when the board is larger.
    Q_PROPERTY(QImage sharpPicture READ sharpPicture WRITE setSharpPicture DESIGNABLE false STORED false)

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
    // A named colour (Qt::white) is a colour, not the number it is spelt as: without this,
    // C++ would prefer the late-bound face's integer and draw the lines in 0x000003.
    void setColoreLinea(Qt::GlobalColor colore) { setColoreLinea(QColor(colore)); }
    void setSpessoreLinea(int spessore);
    // Builds and shuffles the board; false when it cannot, with the reason in lastError().
    Q_INVOKABLE bool MischiaCaselle();
    // The error of the last call of the Qt face, ErrorCode::None when it succeeded.
    component::ErrorCode lastError() const { return m_ultimoErrore; }

    // --- The late-bound face -----------------------------------------------------------------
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

    Q_INVOKABLE void dispatchMischiaCaselle() { m_gioco.MischiaCaselle(); }

    double layoutScale() const { return m_gioco.scala(); }
    void setLayoutScale(double scale) { m_gioco.setScala(scale); }
    QImage sharpPicture() const { return m_gioco.nitida(); }
    void setSharpPicture(const QImage &picture) { m_gioco.setNitida(picture); }

    // The game it shows; and what tests look at and turn.
    const Gioco &gioco() const { return m_gioco; }

    // A layout gives it the size it takes by itself: the board's, or the whole picture's
    // before a board is built; never less, as tiles are shown pixel for pixel, not scaled.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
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
    bool tipizzata(const std::function<void()> &work);

    // Gioco::Vista
    QSize dimensione() const override { return size(); }
    void ridimensiona(QSize pixel) override { resize(pixel); }
    void misuraCambiata() override { updateGeometry(); }
    void aggiorna() override { update(); }
    double rapportoSchermo() const override { return devicePixelRatioF(); }

    void annuncia(bool valore);

    Gioco m_gioco;
    component::Dispatcher m_dispatcher;
    component::ErrorCode m_ultimoErrore = component::ErrorCode::None;
};
