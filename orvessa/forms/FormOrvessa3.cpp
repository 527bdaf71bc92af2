// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormOrvessa3.h"

#include "ExerciseFrame.h"
#include "ExerciseVoice.h"
#include "ScreenReaderFeedback.h"
#include "Modulo1.h"
#include "RegionPicture.h"
#include "RegionTables.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Beacon.h"
#include "WindowNames.h"
#include "exercise/ExerciseModel.h"
#include "toolkit/Colour.h"
#include "toolkit/DragDrop.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Fonts.h"
#include "toolkit/Keyboard.h"
#include "toolkit/ProgramFolder.h"
#include "toolkit/Properties.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// An image box keeps its top-left corner and takes its picture's size in the designed
// layout; a picture made for a denser screen covers as many designed pixels as its 1x
// version, and fills the box at whatever size the window shows it.
void showPicture(QLabel *box, const QPixmap &picture)
{
    box->setPixmap(picture);
    box->setScaledContents(true);
    toolkit::setDesignedGeometry(box, QRect(toolkit::designedGeometry(box).topLeft(),
                                            picture.deviceIndependentSize().toSize()));
}

// Which of the region pictures' versions (1x, 2x, 3x) the window's density wants.
int companionScale(const QWidget *window)
{
    const double ratio = toolkit::deviceRatio(window);
    return ratio < 1.5 ? 1 : ratio <= 2.0 ? 2 : 3;
}

// A region's picture as it stands when it is not to be placed: grey and pale, its shape whole.
QImage given(const QImage &picture)
{
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int light = 96 + qGray(line[x]) * 5 / 8;
            line[x] = qRgba(light, light, light, qAlpha(line[x]));
        }
    }
    return grey;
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
        toolkit::setDesignedGeometry(Image1[k], zoneRect(k));
        dragDrop->setDropTarget(Image1[k]);
    }
    // A listener hears a place by its position in reading order and the part of the map it
    // lies in, which do not tell whose place it is.
    const QList<QWidget *> places = toolkit::readingOrder(QList<QWidget *>(std::begin(Image1), std::end(Image1)));
    for (qsizetype n = 0; n < places.size(); ++n)
        toolkit::describe(places[n], tr("Posto %1 di %2, %3")
                                         .arg(n + 1)
                                         .arg(places.size())
                                         .arg(partOfMap(toolkit::designedGeometry(places[n]).center())));

    Image2 = new QLabel(client());
    Image2->setObjectName(QStringLiteral("Image2"));
    toolkit::place(Image2, 6270, 3360, 2190, 1860);
    dragDrop->setDragSource(Image2);
    // Its description is the question: the region offered, whose place is to be found.
    toolkit::describe(Image2, tr("Regione da prendere con Invio"));

    // A long region name is drawn smaller rather than cut off.
    Label3 = toolkit::boxedLabel(client(), QStringLiteral("Label3"), QStringLiteral("Label3"),
                                 QRect(5685, 2595, 3375, 495), 15.75);

    Label4 = new QLabel(tr("Trascina al loro posto le regioni"), client());
    Label4->setObjectName(QStringLiteral("Label4"));
    toolkit::place(Label4, 5670, 5580, 2880, 450);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    frame = new ExerciseFrame(this, ExerciseFrame::Kind::Scored);
    // The speaker stands just right of the region's name, in the window's margin.
    frame->voice->addListenAgain(9075, 2632, 420);
    frame->listener->setControls({Image2});
    connect(frame->model, &ExerciseModel::questionAsked, this, &FormOrvessa3::showQuestion);
    connect(frame->model, &ExerciseModel::roundStarted, this, &FormOrvessa3::setUpRound);
    // Stuck on a region, the child sees its place outlined, and a listener hears it by the
    // words the place itself carries.
    help = new toolkit::Beacon(client(), QStringLiteral("helpRing"));
    connect(frame->model, &ExerciseModel::helpDue, this, [this](int region) { help->point(Image1[region]); });
    frame->setHelpWords([this, places](int region) {
        const QString where = tr("Aiuto: il posto di %1 è il posto %2 di %3, %4.")
                                  .arg(Modulo1::Regioni[region])
                                  .arg(places.indexOf(Image1[region]) + 1)
                                  .arg(places.size())
                                  .arg(partOfMap(toolkit::designedGeometry(Image1[region]).center()));
        return ExerciseFrame::HelpWords{Modulo1::Regioni[region], where};
    });
    connect(frame->model, &ExerciseModel::answered, this, [this](bool correct) {
        // A piece that cannot be read leaves its place on the silhouette black: a block in
        // its stead would cover the neighbours' shapes and show the region wrong.
        if (correct) {
            m_given[size_t(RegioneCorrente())] = false;
            showRegionPicture(Image1[RegioneCorrente()], RegioneCorrente());
        }
    });
    // Made larger or smaller past what a version of the pictures was made for, the pieces
    // on show are read again in the version the new density wants.
    connect(this, &toolkit::Window::layoutScaleChanged, this, [this] {
        const int scale = companionScale(this);
        if (scale == m_companionScale)
            return;
        m_companionScale = scale;
        for (int k = 0; k < regions::Count; ++k)
            if (!Image1[k]->pixmap().isNull())
                showRegionPicture(Image1[k], k);
        if (frame->model->currentRegion() >= 0 && !Image2->pixmap().isNull())
            showRegionPicture(Image2, frame->model->currentRegion());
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
    help->clear();
    if (!showRegionPicture(Image2, region))
        showPicture(Image2, standInPicture(region));
    // The zone on offer answers for every point of its rectangle, also where it overlaps
    // its neighbours' zones.
    Image1[region]->raise();
    Label3->setText(Modulo1::Regioni[region]);
    // A listener hears the picture picked up by the region's name.
    dragDrop->setCarriedName(Image2, Modulo1::Regioni[region]);
    frame->ask(Label3->text(), tr("Metti al suo posto: %1").arg(Modulo1::Regioni[region]));
}

void FormOrvessa3::Image1_DragDrop(int Index)
{
    frame->model->answer(Index == RegioneCorrente());
}

void FormOrvessa3::setUpRound()
{
    const Round &round = frame->model->round();
    for (int k = 0; k < regions::Count; ++k) {
        if (round.contains(k)) {
            m_given[size_t(k)] = false;
            Image1[k]->setPixmap(QPixmap());
            toolkit::setDesignedGeometry(Image1[k], zoneRect(k));
        } else if (Image1[k]->pixmap().isNull()) {
            m_given[size_t(k)] = true;
            showRegionPicture(Image1[k], k);
        }
    }
}

bool FormOrvessa3::showRegionPicture(QLabel *box, int k)
{
    m_companionScale = companionScale(this);
    const QImage picture = loadRegionPicture(toolkit::programFolder(), Modulo1::Regioni[k], m_companionScale);
    if (picture.isNull())
        return false;
    const bool standsGiven = box != Image2 && m_given[size_t(k)];
    showPicture(box, QPixmap::fromImage(standsGiven ? given(picture) : picture));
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
