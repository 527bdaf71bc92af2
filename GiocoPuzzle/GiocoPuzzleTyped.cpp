// SPDX-License-Identifier: LGPL-3.0-or-later
// The control's Qt face: the published properties typed as forms, Qt Designer and early-bound
// C++ expect them, each a thin call of the late-bound member of the same name.
#include "GiocoPuzzle.h"

#include <component/ClassInfo.h>
#include <component/Variant.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

component::ClassInfo leggiDescrizione()
{
    // The same file the component library carries as its metadata.
    QFile file(QStringLiteral(":/GiocoPuzzle/Puzzle.json"));
    QString error;
    QList<component::ClassInfo> classes;
    if (file.open(QIODevice::ReadOnly))
        classes = component::readClassDescriptions(QJsonDocument::fromJson(file.readAll()).object(), &error);
    if (classes.isEmpty())
        qFatal("GiocoPuzzle: the library's class description is unreadable: %s", qPrintable(error));
    return classes.first();
}

// A colour as the control stores it: red in the low byte.
quint32 colorePiano(const QColor &colore)
{
    const QRgb rgb = colore.rgb();
    return quint32(qRed(rgb)) | quint32(qGreen(rgb)) << 8 | quint32(qBlue(rgb)) << 16;
}

} // namespace

GiocoPuzzle::GiocoPuzzle(QWidget *parent) : GiocoPuzzle(description(), nullptr, parent)
{
    initNew();
}

const component::ClassInfo &GiocoPuzzle::description()
{
    static const component::ClassInfo descrizione = leggiDescrizione();
    return descrizione;
}

bool GiocoPuzzle::tipizzata(const std::function<void()> &work)
{
    m_ultimoErrore = component::guarded(work);
    return m_ultimoErrore == component::ErrorCode::None;
}

QPixmap GiocoPuzzle::pixmap() const
{
    const QVariant picture = m_gioco.Picture();
    return picture.isValid() ? QPixmap::fromImage(picture.value<QImage>()) : QPixmap();
}

void GiocoPuzzle::setPicture(const QPixmap &picture)
{
    tipizzata([&] { setPicture(picture.isNull() ? QVariant() : QVariant(picture.toImage())); });
}

void GiocoPuzzle::setPicture(const QImage &picture)
{
    tipizzata([&] { setPicture(picture.isNull() ? QVariant() : QVariant(picture)); });
}

void GiocoPuzzle::setRighe(int righe)
{
    tipizzata([&] { setRighe(component::checkedInteger(righe)); });
}

void GiocoPuzzle::setColonne(int colonne)
{
    tipizzata([&] { setColonne(component::checkedInteger(colonne)); });
}

QColor GiocoPuzzle::coloreLinea() const
{
    return component::resolveOleColour(m_gioco.ColoreLinea());
}

void GiocoPuzzle::setColoreLinea(const QColor &colore)
{
    tipizzata([&] { setColoreLinea(colorePiano(colore)); });
}

void GiocoPuzzle::setSpessoreLinea(int spessore)
{
    tipizzata([&] { setSpessoreLinea(component::checkedInteger(spessore)); });
}

bool GiocoPuzzle::MischiaCaselle()
{
    return tipizzata([this] { dispatchMischiaCaselle(); });
}
