// SPDX-License-Identifier: GPL-3.0-or-later
// orvessa-screenshots: the pictures of the software-centre page, made from the program's own
// windows. It plays each window as a child would (clicks and drags on its controls) into a
// telling state, offscreen and with a seeded generator, and writes one PNG a window, every
// one on a canvas of the same fixed size. The same build writes the same pixels.

#include "Modulo1.h"
#include "PuzzleView.h"
#include "TestSupport.h"
#include "forms/ExerciseFrame.h"
#include "forms/FormColora.h"
#include "forms/FormMenu.h"
#include "forms/FormOrvessa3.h"
#include "forms/FormOrvessa5.h"
#include "forms/FormPuzzle.h"
#include "forms/Forms.h"
#include "WindowNames.h"
#include "toolkit/Fonts.h"
#include "toolkit/FittedLabel.h"
#include "toolkit/Properties.h"

#include <component/Control.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

using toolkit::windows;

namespace {

// Every screenshot has this size: the largest window with a margin around it.
constexpr QSize Canvas(800, 600);
const QColor Backdrop(228, 232, 238);

QString outFolder;
bool failed = false;

// The window as it shows now, painted in the middle of the canvas.
void save(const QString &name, QWidget *window)
{
    QApplication::processEvents();
    const QPixmap shot = window->grab();
    if (shot.width() > Canvas.width() || shot.height() > Canvas.height()) {
        std::fprintf(stderr, "%s: the window (%dx%d) does not fit the canvas\n", qPrintable(name), shot.width(), shot.height());
        failed = true;
        return;
    }
    QImage canvas(Canvas, QImage::Format_RGB32);
    canvas.fill(Backdrop);
    QPainter painter(&canvas);
    painter.drawPixmap((Canvas.width() - shot.width()) / 2, (Canvas.height() - shot.height()) / 2, shot);
    painter.end();
    const QString path = QDir(outFolder).filePath(name + QStringLiteral(".png"));
    if (!canvas.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        failed = true;
    }
}

// Waits until the window is on the (offscreen) screen, as a child would see it.
void expose(QWidget *window)
{
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "a window did not open\n");
        failed = true;
    }
}

template<typename Form>
Form *openFromMenu(const char *button)
{
    windows().destroyAll();
    testing::Harness::flushDeletes();
    auto *menu = qobject_cast<FormMenu *>(windows().show(windowName::Menu));
    QTest::mouseClick(menu->findChild<QAbstractButton *>(QLatin1String(button)), Qt::LeftButton);
    testing::Harness::flushDeletes();
    for (const QString &name : windows().openWindows()) {
        if (auto *form = qobject_cast<Form *>(windows().find(name))) {
            expose(form);
            return form;
        }
    }
    return nullptr;
}

int regionIndex(const QString &text)
{
    for (int i = 0; i < 20; ++i) {
        if (text == Modulo1::Regioni[i] || text == Modulo1::Capoluoghi[i])
            return i;
    }
    return -1;
}

// The start window, then the menu it leads to.
void startAndMenu()
{
    // As Modulo1::Main does, without seeding the generator from the clock.
    QWidget *start = windows().show(windowName::Start);
    expose(start);
    save(QStringLiteral("avvio"), start);
    QTest::mouseClick(start->findChild<QAbstractButton *>(QStringLiteral("BottoneAvvio")), Qt::LeftButton);
    testing::Harness::flushDeletes();
    QWidget *menu = windows().find(windowName::Menu);
    expose(menu);
    save(QStringLiteral("menu"), menu);
}

// "Colora le regioni" with half of the regions coloured and one wrong answer among them.
void colouring()
{
    auto *form = openFromMenu<FormColora>("Command2");
    for (int answer = 0; answer < 10; ++answer) {
        const int asked = regionIndex(form->Label3->text());
        if (answer == 6)
            QTest::mouseClick(form->Command1[(asked + 5) % 20], Qt::LeftButton);
        QTest::mouseClick(form->Command1[asked], Qt::LeftButton);
    }
    save(QStringLiteral("colora"), form);
}

// "Ricostruisci l'Orvessa" with eight regions in their places.
void rebuilding()
{
    auto *form = openFromMenu<FormOrvessa3>("Command3");
    for (int placed = 0; placed < 8; ++placed) {
        const int offered = regionIndex(form->Label3->text());
        const QPoint at = form->Image2->mapFrom(form->client(), form->Image1[offered]->geometry().center());
        QTest::mousePress(form->Image2, Qt::LeftButton, {}, form->Image2->rect().center());
        QTest::mouseMove(form->Image2, at);
        QTest::mouseRelease(form->Image2, Qt::LeftButton, {}, at);
    }
    save(QStringLiteral("ricostruisci"), form);
}

void dragName(QLabel *name, QLabel *onto)
{
    const QPoint at = name->mapFromGlobal(onto->mapToGlobal(QPoint(20, 10)));
    QTest::mousePress(name, Qt::LeftButton, {}, name->rect().center());
    QTest::mouseMove(name, at);
    QTest::mouseRelease(name, Qt::LeftButton, {}, at);
}

// "Abbina capoluoghi e regioni": three names matched, then one dropped on the wrong capital.
void matching()
{
    auto *form = openFromMenu<FormOrvessa5>("Command6");
    for (int i = 0; i < 3; ++i)
        dragName(form->Label3[i], form->Label4[toolkit::property(form->Label3[i], "Index").toInt()]);
    const int home = toolkit::property(form->Label3[3], "Index").toInt();
    dragName(form->Label3[3], form->Label4[(home + 1) % 7]);
    save(QStringLiteral("abbina"), form);
}

// The reward puzzle, 4 x 4 pieces, with half of them home. The control shuffles from its own
// clock, so the pieces are then swapped into one fixed arrangement, as a child would.
void puzzle()
{
    windows().destroyAll();
    testing::Harness::flushDeletes();
    auto *form = qobject_cast<FormPuzzle *>(windows().show(windowName::Puzzle));
    if (!form || !form->GiocoPuzzle1) {
        std::fprintf(stderr, "the puzzle cannot be made (is components/ built?)\n");
        failed = true;
        return;
    }
    expose(form);
    QWidget *board = form->GiocoPuzzle1->widget();
    // Every second piece away from home, in pairs that trade places.
    const QList<int> arrangement = {0, 3, 2, 1, 4, 13, 6, 15, 8, 11, 10, 9, 12, 5, 14, 7};
    for (int cell = 0; cell < arrangement.size(); ++cell) {
        const auto view = PuzzleView::read(*form);
        if (!view || view->pieces().size() != arrangement.size() || view->pieces().contains(-1)) {
            std::fprintf(stderr, "the puzzle's board cannot be read\n");
            failed = true;
            return;
        }
        const int holder = int(view->pieces().indexOf(arrangement[cell]));
        if (holder == cell)
            continue;
        QTest::mouseClick(board, Qt::LeftButton, {}, view->centre(cell));
        QTest::mouseClick(board, Qt::LeftButton, {}, view->centre(holder));
    }
    save(QStringLiteral("puzzle"), form);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvessa"));
    QApplication::setQuitOnLastWindowClosed(false);
    toolkit::installFontSubstitutions();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the screenshots of Orvessa's windows."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder the PNG files are written to."),
                                 QStringLiteral("folder"), QStringLiteral("packaging/screenshots"));
    parser.addOption(out);
    parser.process(app);
    outFolder = parser.value(out);
    QDir().mkpath(outFolder);

    registerForms();
    testing::Harness harness(20261213);
    startAndMenu();
    colouring();
    rebuilding();
    matching();
    puzzle();
    return failed ? 1 : 0;
}
