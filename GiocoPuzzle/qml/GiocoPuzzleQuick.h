// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "Gioco.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The puzzle in Qt Quick: the same game as the widget, painted by a QQuickPaintedItem, with
// the mouse and the keyboard. Its members are the widget's, named as QML names them (a
// lower-case first letter: righe, mischiaCaselle(), puzzleRisolto). picture takes an image or
// a URL (a file or a resource); coloreLinea is a colour. Failures of a write or of
// mischiaCaselle are reported as QML warnings and leave the puzzle as the widget would.
//
// QML uses it as GiocoPuzzle, which adds its accessible name and description and Tab.
class GiocoPuzzleQuick : public QQuickPaintedItem, private Gioco::Vista
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GiocoPuzzleBase)
    Q_PROPERTY(QVariant picture READ Picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(int righe READ Righe WRITE setRighe NOTIFY righeChanged)
    Q_PROPERTY(int colonne READ Colonne WRITE setColonne NOTIFY colonneChanged)
    Q_PROPERTY(QColor coloreLinea READ ColoreLinea WRITE setColoreLinea NOTIFY coloreLineaChanged)
    Q_PROPERTY(int spessoreLinea READ SpessoreLinea WRITE setSpessoreLinea NOTIFY spessoreLineaChanged)
    Q_PROPERTY(bool seLampeggiare READ SeLampeggiare WRITE setSeLampeggiare NOTIFY seLampeggiareChanged)
    Q_PROPERTY(bool puzzleAScambio READ PuzzleAScambio WRITE setPuzzleAScambio NOTIFY puzzleAScambioChanged)
    Q_PROPERTY(bool risolto READ risolto NOTIFY statoCambiato)
    Q_PROPERTY(QString nomeAccessibile READ nomeAccessibile NOTIFY statoCambiato)
    Q_PROPERTY(QString descrizioneAccessibile READ descrizioneAccessibile NOTIFY statoCambiato)

public:
    explicit GiocoPuzzleQuick(QQuickItem *parent = nullptr);

    QVariant Picture() const { return m_picture; }
    void setPicture(const QVariant &picture);
    int Righe() const { return m_gioco.Righe(); }
    void setRighe(int righe);
    int Colonne() const { return m_gioco.Colonne(); }
    void setColonne(int colonne);
    QColor ColoreLinea() const;
    void setColoreLinea(const QColor &colore);
    int SpessoreLinea() const { return m_gioco.SpessoreLinea(); }
    void setSpessoreLinea(int spessore);
    bool SeLampeggiare() const { return m_gioco.SeLampeggiare(); }
    void setSeLampeggiare(bool lampeggiare);
    bool PuzzleAScambio() const { return m_gioco.PuzzleAScambio(); }
    void setPuzzleAScambio(bool scambio);

    bool risolto() const { return m_gioco.tavola().risolto(); }
    QString nomeAccessibile() const { return m_gioco.nomeAccessibile(); }
    QString descrizioneAccessibile() const { return m_gioco.descrizioneAccessibile(); }

    // Builds and shuffles the board; false, with a warning, when it cannot.
    Q_INVOKABLE bool mischiaCaselle();

    // The game it shows, for C++ hosts and tests.
    Gioco &gioco() { return m_gioco; }
    const Gioco &gioco() const { return m_gioco; }

    void paint(QPainter *painter) override;

signals:
    void mossaEseguita();
    void puzzleRisolto();
    void pictureChanged();
    void righeChanged();
    void colonneChanged();
    void coloreLineaChanged();
    void spessoreLineaChanged();
    void seLampeggiareChanged();
    void puzzleAScambioChanged();
    void statoCambiato();

protected:
    void geometryChange(const QRectF &nuova, const QRectF &vecchia) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Gioco::Vista
    QSize dimensione() const override;
    void ridimensiona(QSize pixel) override;
    void misuraCambiata() override;
    void aggiorna() override { update(); }

    // Runs a write or a shuffle; a failure becomes a warning. Says whether it worked.
    template<typename Lavoro>
    bool prova(const char *cosa, Lavoro lavoro);

    Gioco m_gioco;
    QVariant m_picture;   // as it was given
};
