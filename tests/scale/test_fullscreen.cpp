// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise played in a window made as large as a full 1920 x 1080 screen: the layout
// scales, and a child's clicks and drags at the scaled places answer exactly as at the
// designed size, one right and one wrong answer each.

#include "../common/TestSupport.h"
#include "Modulo1.h"
#include "RegionTables.h"
#include "exercise/ExerciseModel.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormColora.h"
#include "forms/FormOrvessa1.h"
#include "forms/FormOrvessa3.h"
#include "forms/FormOrvessa5.h"
#include "forms/FormPuzzle.h"
#include "forms/Forms.h"
#include "WindowNames.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using testing::Harness;
using toolkit::windows;

namespace {

constexpr QSize FullScreen(1920, 1080);

// With ORVESSA_PREVIEW_DIR set, what the window shows is saved there as a PNG, for a
// person to look at (run with QT_SCALE_FACTOR=2 for a screen of double density).
void preview(QWidget *window, const QString &name)
{
    // An unset or empty variable makes this do nothing. The result of save is ignored, so a folder
    // that does not exist loses the picture without failing the test.
    const QString folder = qEnvironmentVariable("ORVESSA_PREVIEW_DIR");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Shows the window at its designed size first and enlarges it afterwards, so the layout has to
// rescale controls already in place. Returns null when the registry gives no window of type Form;
// callers must check that before using it.
template <typename Form>
Form *openLarge(const QString &name)
{
    auto *form = qobject_cast<Form *>(windows().show(name));
    if (!form)
        return nullptr;
    preview(form, name + QStringLiteral("-designed"));
    form->resize(FullScreen);
    return form;
}

// Where a point of the designed client area is on the window now.
QPoint onWindow(const toolkit::Window *window, QPoint designed)
{
    // Scaling gives a point inside the client area; mapTo then adds the margin left where the
    // window's proportions differ from the layout's. For a 400 x 300 layout in a 1000 x 600 window
    // the scale is 2 and the client starts at (100, 0), so designed (10, 20) becomes (20, 40) and
    // then (120, 40).
    const QPoint scaled = (QPointF(designed) * window->layoutScale()).toPoint();
    return window->client()->mapTo(window, scaled);
}

QPoint centreOfTwips(int left, int top, int width, int height)
{
    return toolkit::twipsRect(left, top, width, height).center();
}

// A click and a drag as the pointer makes them: through the window, to whatever is there.
void click(toolkit::Window *window, QPoint designed)
{
    // Sent to the native window rather than to a chosen widget, so Qt itself finds the control
    // under the point, and a misplaced control misses its click. The window must have been shown,
    // or it has no handle.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onWindow(window, designed));
}

// Both ends are in designed pixels. The stop halfway gives the form a move on the way as well as
// the one at the target.
void drag(toolkit::Window *window, QPoint from, QPoint to)
{
    QWindow *handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, onWindow(window, from));
    QTest::mouseMove(handle, onWindow(window, (from + to) / 2));
    QTest::mouseMove(handle, onWindow(window, to));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, onWindow(window, to));
}

// The texts are compared exactly: a count still at its start reads "0", while a counted one has a
// leading space, " 1". A failed comparison marks the test as failed but returns only from this
// helper, so the caller goes on.
void checkScore(const ExerciseFrame *frame, const char *right, const char *wrong)
{
    QCOMPARE(frame->EtichettaEsatti->text(), QLatin1String(right));
    QCOMPARE(frame->EtichettaErrati->text(), QLatin1String(wrong));
}

QPoint fillPoint(int region) { return QPoint(Modulo1::PuntiRegione[region][1], Modulo1::PuntiRegione[region][2]); }

} // namespace

// Each test has its own Harness, so windows and scores start afresh. Where answers are scored, the
// wrong one comes first: the right one must then still be accepted for the same question.
class TestFullScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerForms(); }

    void learnTheNames()
    {
        Harness harness;
        auto *form = openLarge<FormOrvessa1>(windowName::LearnNames);
        QVERIFY(form);
        QVERIFY(form->layoutScale() > 2.0);
        // White beforehand is what gives the later check for another colour its meaning.
        QCOMPARE(form->surface->pixelColour(fillPoint(5)), QColor(Qt::white));
        // Options stand 315 twips apart, so number 5 has its top at 1680 twips, pixel 112, and its
        // centre is at (399, 120).
        click(form, centreOfTwips(5700, 105 + 315 * 5, 600, 270));
        QVERIFY(form->Option1[5]->isChecked());
        QVERIFY(form->surface->pixelColour(fillPoint(5)) != QColor(Qt::white));
        preview(form, form->windowName() + QStringLiteral("-full"));
    }

    void colourAndCapitals_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("capitals");
        QTest::newRow("Colora le regioni") << QString(windowName::Colour) << false;
        QTest::newRow("Capoluoghi di regione") << QString(windowName::Capitals) << true;
    }

    void colourAndCapitals()
    {
        QFETCH(QString, window);
        QFETCH(bool, capitals);
        Harness harness;
        auto *form = openLarge<FormColora>(window);
        QVERIFY(form);
        const int asked = form->frame->model->currentRegion();
        // The remainder keeps the index in range: with twenty regions, 15 leads to 2.
        const int other = (asked + 7) % regions::Count;
        const auto &buttons = capitals ? regions::CapitalButtons : regions::RegionButtons;
        auto button = [&](int r) {
            return centreOfTwips(buttons[r].left, buttons[r].top, regions::ButtonSizeTwips, regions::ButtonSizeTwips);
        };
        click(form, button(other));
        checkScore(form->frame, "0", " 1");
        QCOMPARE(form->surface->pixelColour(fillPoint(other)), QColor(Qt::white));
        click(form, button(asked));
        checkScore(form->frame, " 1", " 1");
        QVERIFY(form->surface->pixelColour(fillPoint(asked)) != QColor(Qt::white));
        preview(form, form->windowName() + QStringLiteral("-full"));
    }

    void rebuild()
    {
        Harness harness;
        auto *form = openLarge<FormOrvessa3>(windowName::Rebuild);
        QVERIFY(form);
        const int asked = form->RegioneCorrente();
        const QRect askedZone = toolkit::designedGeometry(form->Image1[asked]);
        // Zones are rectangles that can overlap, so the wrong target must have its centre outside
        // the asked zone; a drop there could otherwise count as right.
        int other = -1;
        for (int k = 0; k < regions::Count && other < 0; ++k)
            if (k != asked && !askedZone.contains(toolkit::designedGeometry(form->Image1[k]).center()))
                other = k;
        // Taken once for both drags, so the second also requires the piece to be back at its
        // starting place after the wrong drop.
        const QPoint piece = toolkit::designedGeometry(form->Image2).center();
        drag(form, piece, toolkit::designedGeometry(form->Image1[other]).center());
        checkScore(form->frame, "0", " 1");
        drag(form, piece, askedZone.center());
        checkScore(form->frame, " 1", " 1");
        QVERIFY(!form->Image1[asked]->pixmap().isNull());
        // The placed piece covers its zone's corner at the window's scale.
        QCOMPARE(form->Image1[asked]->geometry().topLeft(),
                 toolkit::scaledRect(askedZone, form->layoutScale()).topLeft());
        preview(form, form->windowName() + QStringLiteral("-full"));
    }

    void match()
    {
        Harness harness;
        auto *form = openLarge<FormOrvessa5>(windowName::Match);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        const int name = 3;
        const auto index = [](const QWidget *box) { return box->property("Index").toInt(); };
        QLabel *right = nullptr;
        QLabel *wrong = nullptr;
        // Names and capitals are paired by their Index property, not by their position in the
        // arrays. Any capital of another index serves as the wrong one; the last one met is kept.
        for (QLabel *capital : form->Label4)
            (index(capital) == index(form->Label3[name]) ? right : wrong) = capital;
        drag(form, toolkit::designedGeometry(form->Label3[name]).center(), toolkit::designedGeometry(wrong).center());
        checkScore(form->frame, "0", " 1");
        drag(form, toolkit::designedGeometry(form->Label3[name]).center(), toolkit::designedGeometry(right).center());
        checkScore(form->frame, " 1", " 1");
        QVERIFY(form->Label3[name]->text().isEmpty());
        preview(form, form->windowName() + QStringLiteral("-full"));
    }

    void puzzle()
    {
        Harness harness;
        auto *form = openLarge<FormPuzzle>(windowName::Puzzle);
        QVERIFY(form && form->GiocoPuzzle1);
        QWidget *board = form->GiocoPuzzle1->widget();
        const double scale = form->layoutScale();
        QCOMPARE(board->property("layoutScale").toDouble(), scale);
        // The swap board takes the whole picture, 358 x 423, and grew with the layout.
        QCOMPARE(board->size(), (QSizeF(358, 423) * scale).toSize());
        // A click at the scaled place of the tile in row 2, column 3 marks that tile alone.
        const QImage before = board->grab().toImage();
        const QPoint corner = toolkit::designedGeometry(board).topLeft();
        click(form, corner + QPoint(2 * 89 + 44, 105 + 52));
        const QImage after = board->grab().toImage();
        const auto shown = [&](const QImage &image, int row, int column) {
            // The grabbed image is in device pixels, so the layout's scale is multiplied by the
            // screen's density.
            const double density = scale * image.devicePixelRatio();
            return image.pixel((QPointF((column - 1) * 89 + 44, (row - 1) * 105 + 52) * density).toPoint());
        };
        // A marked tile has its colours inverted and its alpha kept: 0xFF102030 becomes
        // 0xFFEFDFCF.
        QCOMPARE(shown(after, 2, 3), shown(before, 2, 3) ^ 0x00FFFFFFu);
        // Row and column exchanged: this tile would change instead if the board mixed up the two.
        QCOMPARE(shown(after, 3, 2), shown(before, 3, 2));
        preview(form, form->windowName() + QStringLiteral("-full"));
    }
};

QTEST_MAIN(TestFullScreen)
#include "test_fullscreen.moc"
