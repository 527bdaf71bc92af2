// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormOrvessa3.h"

#include "ExerciseFrame.h"
#include "Modulo1.h"
#include "ModuloColoriSuoni.h"
#include "RegionPicture.h"
#include "RegionTables.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Colour.h"
#include "toolkit/DragDrop.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Fonts.h"
#include "toolkit/Keyboard.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ProgramFolder.h"
#include "toolkit/Properties.h"
#include "toolkit/Random.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// The client area: the silhouette as the window's background picture, unscaled at the top
// left, and the three black lines that close the map off from the rest of the window.
class SilhouetteSurface : public QWidget
{
public:
    SilhouetteSurface()
        : m_silhouette(QStringLiteral(":/pictures/silhouette.bmp"))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        struct Line
        {
            int x1, y1, x2, y2; // twips
        };
        static constexpr Line Lines[] = {
            {0, 6360, 5400, 6360},    // Line1, under the map
            {5400, 0, 5400, 6360},    // Line2, right of the map
            {5160, 2280, 5400, 2280}, // Line3, a short stroke at the map's right edge
        };
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_silhouette);
        painter.setPen(QPen(Qt::black, 0));
        for (const Line &line : Lines)
            painter.drawLine(toolkit::twipsPoint(line.x1, line.y1), toolkit::twipsPoint(line.x2, line.y2));
    }

private:
    QPixmap m_silhouette;
};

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
    : toolkit::Window(QStringLiteral("FormOrvessa3"))
{
    setClientWidget(new SilhouetteSurface);
    setClientSizeTwips(9510, 7785);
    setBackgroundColour(toolkit::fromOleColour(0x00E0E0E0));
    setFont(toolkit::layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/face-happy-32.gif")));

    dragDrop = new toolkit::DragDrop(client());
    connect(dragDrop, &toolkit::DragDrop::dropped, this,
            [this](QWidget *, int index) { Image1_DragDrop(index); });

    // Image boxes with no picture: nothing of them shows, but they still take drops.
    for (int k = 0; k < RegionCount; ++k) {
        Image1[k] = new QLabel(client());
        Image1[k]->setObjectName(QStringLiteral("Image1"));
        toolkit::setArrayIndex(Image1[k], k);
        Image1[k]->setGeometry(zoneRect(k));
        dragDrop->setDropTarget(Image1[k]);
    }
    // A listener hears a place by its position in reading order, which does not tell
    // whose place it is.
    const QList<QWidget *> places = toolkit::readingOrder(QList<QWidget *>(std::begin(Image1), std::end(Image1)));
    for (qsizetype n = 0; n < places.size(); ++n)
        toolkit::describe(places[n], tr("Posto %1 di %2 sulla mappa").arg(n + 1).arg(places.size()));

    Image2 = new QLabel(client());
    Image2->setObjectName(QStringLiteral("Image2"));
    toolkit::place(Image2, 6270, 3360, 2190, 1860);
    dragDrop->setDragSource(Image2);
    toolkit::describe(Image2, tr("La regione da mettere al suo posto"),
                      tr("Premi Invio per prenderla, poi scegli il posto sulla mappa"));

    // A long region name is drawn smaller rather than cut off.
    Label3 = toolkit::boxedLabel(client(), QStringLiteral("Label3"), QStringLiteral("Label3"),
                                 QRect(5685, 2595, 3375, 495), 15.75);

    Label4 = new QLabel(tr("Trascina al loro posto le regioni"), client());
    Label4->setObjectName(QStringLiteral("Label4"));
    toolkit::place(Label4, 5670, 5580, 2880, 450);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    frame = new ExerciseFrame(this, ExerciseFrame::Kind::Scored);
}

void FormOrvessa3::load()
{
    frame->MenuAzzera_Click();
    RegioniPosate = 0;
    RegioneUsata.fill(false);
    Modulo1::InizializzaRegioni();
    GeneraEsercizio();
}

void FormOrvessa3::GeneraEsercizio()
{
    if (RegioniPosate == RegionCount) {
        frame->completeSeries();
        return;
    }
    RegioneCorrente = ExerciseFrame::drawUnaskedRegion(RegioneUsata);
    if (!showRegionPicture(Image2, RegioneCorrente))
        showPicture(Image2, standInPicture(RegioneCorrente));
    // The zone on offer answers for every point of its rectangle, also where it overlaps
    // its neighbours' zones.
    Image1[RegioneCorrente]->raise();
    Label3->setText(Modulo1::Regioni[RegioneCorrente]);
}

void FormOrvessa3::Image1_DragDrop(int Index)
{
    if (Index == RegioneCorrente) {
        frame->showHappyFace();
        ExerciseFrame::countCorrect();
        ++RegioniPosate;
        ModuloColoriSuoni::SuonoGiusto();
        // A piece that cannot be read leaves its place on the silhouette black: a block in
        // its stead would cover the neighbours' shapes and show the region wrong.
        showRegionPicture(Image1[RegioneCorrente], RegioneCorrente);
        frame->showCorrectCount();
        GeneraEsercizio();
    } else {
        frame->showSadFace();
        ExerciseFrame::countWrong();
        ModuloColoriSuoni::SuonoSbagliato();
        frame->showWrongCount();
    }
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
