// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormOrvessa3.h"

#include "ExerciseFrame.h"
#include "Modulo1.h"
#include "RegionPicture.h"
#include "RegionTables.h"
#include "WindowNames.h"
#include "exercise/ExerciseModel.h"
#include "toolkit/Colour.h"
#include "toolkit/DragDrop.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Fonts.h"
#include "toolkit/ProgramFolder.h"
#include "toolkit/Properties.h"
#include "toolkit/Twips.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// An image box keeps its top-left corner and takes its picture's size.
void showPicture(QLabel *box, const QPixmap &picture)
{
    box->setPixmap(picture);
    box->resize(picture.size());
}

QRect zoneRect(int k)
{
    const regions::TwipsRect &zone = regions::DropZones[k];
    return toolkit::twipsRect(zone.left, zone.top, zone.width, zone.height);
}

} // namespace

FormOrvessa3::FormOrvessa3()
    : MapWindow(windowName::Rebuild, 0x00E0E0E0, Picture::Silhouette)
{
    dragDrop = new toolkit::DragDrop(client());
    connect(dragDrop, &toolkit::DragDrop::dropped, this,
            [this](QWidget *, int index) { Image1_DragDrop(index); });

    // Image boxes with no picture: nothing of them shows, but they still take drops.
    for (int k = 0; k < regions::Count; ++k) {
        Image1[k] = new QLabel(client());
        Image1[k]->setObjectName(QStringLiteral("Image1"));
        toolkit::setArrayIndex(Image1[k], k);
        Image1[k]->setGeometry(zoneRect(k));
        dragDrop->setDropTarget(Image1[k]);
    }

    Image2 = new QLabel(client());
    Image2->setObjectName(QStringLiteral("Image2"));
    toolkit::place(Image2, 6270, 3360, 2190, 1860);
    dragDrop->setDragSource(Image2);

    // A long region name is drawn smaller rather than cut off.
    Label3 = toolkit::boxedLabel(client(), QStringLiteral("Label3"), QStringLiteral("Label3"),
                                 QRect(5685, 2595, 3375, 495), 15.75);

    Label4 = new QLabel(QStringLiteral("Trascina al loro posto le regioni"), client());
    Label4->setObjectName(QStringLiteral("Label4"));
    toolkit::place(Label4, 5670, 5580, 2880, 450);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    frame = new ExerciseFrame(this, ExerciseFrame::Kind::Scored);
    connect(frame->model, &ExerciseModel::questionAsked, this, &FormOrvessa3::showQuestion);
    connect(frame->model, &ExerciseModel::answered, this, [this](bool correct) {
        // A piece that cannot be read leaves its place on the silhouette black: a block in
        // its stead would cover the neighbours' shapes and show the region wrong.
        if (correct) {
            showRegionPicture(Image1[RegioneCorrente()], RegioneCorrente());
        }
    });
}

void FormOrvessa3::load()
{
    frame->startSeries();
}

void FormOrvessa3::GeneraEsercizio()
{
    frame->model->askNext();
}

int FormOrvessa3::RegioneCorrente() const
{
    return frame->model->currentRegion();
}

int FormOrvessa3::RegioniPosate() const
{
    return frame->model->correctInRound();
}

void FormOrvessa3::showQuestion(int region)
{
    if (!showRegionPicture(Image2, region))
        showPicture(Image2, standInPicture(region));
    // The zone on offer answers for every point of its rectangle, also where it overlaps
    // its neighbours' zones.
    Image1[region]->raise();
    Label3->setText(Modulo1::Regioni[region]);
}

void FormOrvessa3::Image1_DragDrop(int Index)
{
    frame->model->answer(Index == RegioneCorrente());
}

bool FormOrvessa3::showRegionPicture(QLabel *box, int k)
{
    const QImage picture = loadRegionPicture(toolkit::programFolder() + QLatin1Char('/')
                                             + Modulo1::Regioni[k] + QStringLiteral(".gif"));
    if (picture.isNull())
        return false;
    showPicture(box, QPixmap::fromImage(picture));
    return true;
}

QPixmap FormOrvessa3::standInPicture(int k) const
{
    // A plain card the size of the region's zone, with its name: the child can still drag
    // it and aim it at the right place.
    QPixmap card(zoneRect(k).size());
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setPen(Qt::black);
    painter.drawRect(card.rect().adjusted(0, 0, -1, -1));
    painter.setFont(font());
    painter.drawText(card.rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                     Modulo1::Regioni[k]);
    return card;
}
