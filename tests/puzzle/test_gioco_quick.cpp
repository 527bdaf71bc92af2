// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle in Qt Quick: the item passes the same cases of play as the widget; the QML
// module places it in a window where Tab, keys and clicks reach it, it paints the board and
// the cursor, and assistive technology hears its name.

#include "CasiGioco.h"
#include "GiocoPuzzleQuick.h"

#include <QAccessible>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace puzzletest;

namespace {

// Runs the shared play cases against the Qt Quick item and then tries the item inside real QML
// windows. PilotaQuick adapts the item to the Pilota interface: the cases send releases and keys
// through it and read back the board, the painted image and the events. Its events go straight to
// the item, so those tests need no window or focus. The window tests instead load QML, send input
// to the window and read the pixels it shows.
class PilotaQuick : public Pilota
{
public:
    PilotaQuick()
    {
        // The raw pointer is taken before the move because ownership passes to the game with
        // usaTimer, and tests still need to tick the timer. It may be used only while the game
        // keeps that timer.
        auto manuale = std::make_unique<component::ManualTimer>();
        manuale_ = manuale.get();
        item.gioco().usaTimer(std::move(manuale));
        // Both signals write to one string, one letter each, so their order can be compared as
        // well as their number.
        QObject::connect(&item, &GiocoPuzzleQuick::mossaEseguita, [this] { eventi_ += u'M'; });
        QObject::connect(&item, &GiocoPuzzleQuick::puzzleRisolto, [this] { eventi_ += u'R'; });
    }

    const Gioco &gioco() const override { return item.gioco(); }
    void prepara(int righe, int colonne, bool scambio, quint64 seme) override
    {
        // The seed source has to be set before mischiaCaselle(), which draws the board from it;
        // the same seed lets two pilots start from equal boards.
        item.gioco().generatore().setSeedSource([seme] { return seme; });
        item.setPicture(immagine());
        item.setRighe(righe);
        item.setColonne(colonne);
        item.setPuzzleAScambio(scambio);
        QVERIFY(item.mischiaCaselle());
    }
    void rilascia(QPointF posizione) override
    {
        // The buttons argument is empty because it describes what is still held after the release.
        // sendEvent delivers at once, so the result can be read as soon as this returns.
        QMouseEvent event(QEvent::MouseButtonRelease, posizione, posizione, Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&item, &event);
    }
    void tasto(int key) override
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&item, &event);
    }
    QString eventi() const override { return eventi_; }
    QImage mostrata() override
    {
        QImage image(item.size().toSize(), QImage::Format_RGB32);
        // Magenta marks whatever paint() leaves untouched, so a gap in the drawing shows up in the
        // comparisons instead of passing for background.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        item.paint(&painter);
        return image;
    }
    component::ManualTimer &timer() override { return *manuale_; }

    GiocoPuzzleQuick item;

private:
    component::ManualTimer *manuale_ = nullptr;
    QString eventi_;
};

// Cuts the item out of the grabbed window, so pixel (0, 0) of the result is the item's own corner
// wherever the layout puts it.
QImage zona(QQuickWindow &window, QQuickItem *item)
{
    const QPointF origine = item->mapToScene(QPointF(0, 0));
    return window.grabWindow()
        .copy(QRect(origine.toPoint(), item->size().toSize()))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The first slots run cases shared through Pilota; the others check what belongs to the item
// itself: its size, its warnings, the QML module and the example.
class TestGiocoQuick : public QObject
{
    Q_OBJECT

private slots:
    // Windows are drawn in software, so what they show can be read back anywhere.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void casi_data() { casiGioco(); }
    void casi()
    {
        PilotaQuick pilota;
        verificaCaso(pilota);
    }

    void keysSolveAsThePointerDoes_data()
    {
        QTest::addColumn<bool>("scambio");
        QTest::newRow("slide") << false;
        QTest::newRow("swap") << true;
    }
    void keysSolveAsThePointerDoes()
    {
        QFETCH(bool, scambio);
        // Two separate items, so one can be solved by keys and the other by pointer and the
        // results compared.
        PilotaQuick daTastiera;
        PilotaQuick colPuntatore;
        verificaRisoluzione(daTastiera, colPuntatore, scambio);
    }

    void cursorIsDrawnOverThePicture()
    {
        PilotaQuick pilota;
        verificaCursoreDisegnato(pilota);
    }

    void sizesItselfLikeTheWidget()
    {
        PilotaQuick pilota;
        QCOMPARE(pilota.item.size(), QSizeF(583, 570));
        QCOMPARE(QSizeF(pilota.item.implicitWidth(), pilota.item.implicitHeight()), QSizeF(583, 570));
        // A picture alone: a parent that sizes by implicit size shows the whole of it.
        pilota.item.setPicture(immagine(200, 150));
        QCOMPARE(QSizeF(pilota.item.implicitWidth(), pilota.item.implicitHeight()), QSizeF(200, 150));
        pilota.prepara(5, 4, false, 1);
        // A slide board shrinks to its whole tiles: 358 / 4 = 89 gives 4 * 89 = 356, and 423 / 5 =
        // 84 gives 5 * 84 = 420. The swap board below keeps the full 358 x 423 of the picture.
        QCOMPARE(pilota.item.size(), QSizeF(356, 420));
        QCOMPARE(pilota.item.implicitWidth(), 356.0);
        pilota.prepara(5, 4, true, 1);
        QCOMPARE(pilota.item.size(), QSizeF(358, 423));
    }

    void failuresAreWarnings()
    {
        PilotaQuick pilota;
        // No picture: the shuffle fails as the widget's does (object not set) and says so.
        pilota.item.setPicture(QVariant());
        // Must come before the call that warns; a message that is announced and never arrives
        // fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("mischiaCaselle.*91"));
        QVERIFY(!pilota.item.mischiaCaselle());
        pilota.item.setPicture(immagine());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("righe.*6"));
        // 40000 is past 32767, the largest row a qint16 can number. The write is refused with a
        // warning and the old count of 2 stays.
        pilota.item.setRighe(40000);
        QCOMPARE(pilota.item.Righe(), 2);
    }

    void moduleInAWindow()
    {
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("mappa.png"));
        QVERIFY(immagine().save(file));

        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral(ORVESSA_QML_DIR));
        // Has to be set before loadData, because the QML reads immagine while the item is created,
        // and Component.onCompleted already shuffles with it.
        engine.rootContext()->setContextProperty(QStringLiteral("immagine"), QUrl::fromLocalFile(file));
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Window
            import Orvessa.Puzzle
            Window {
                width: 400; height: 480; visible: true
                Column {
                    Item { objectName: "prima"; width: 20; height: 20; activeFocusOnTab: true }
                    GiocoPuzzle {
                        objectName: "puzzle"
                        picture: immagine
                        righe: 3; colonne: 3; puzzleAScambio: true
                        coloreLinea: "blue"; spessoreLinea: 3
                        Component.onCompleted: mischiaCaselle()
                    }
                }
            })");
        // When the QML fails to load there is no root object, so this stops the test before
        // first() is called on an empty list.
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *puzzle = window->findChild<QQuickItem *>(QStringLiteral("puzzle"));
        auto *prima = window->findChild<QQuickItem *>(QStringLiteral("prima"));
        QVERIFY(puzzle && prima);
        QCOMPARE(puzzle->size(), QSizeF(358, 423));
        QCOMPARE(puzzle->property("coloreLinea").value<QColor>(), QColor(Qt::blue));

        // Painted: the tiles, and the blue lines 3 pixels wide at the tile boundaries.
        QImage vista = zona(*window, puzzle);
        // Width 3 around y = 141 covers 140 to 142, and 139 still belongs to the tile.
        for (const int y : {140, 141, 142})
            QCOMPARE(vista.pixelColor(60, y), QColor(Qt::blue));
        QVERIFY(vista.pixelColor(60, 139) != QColor(Qt::blue));

        // Tab reaches it and shows the cursor: the dark ring inside cell (1, 1).
        prima->forceActiveFocus(Qt::OtherFocusReason);
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(puzzle->hasActiveFocus());
        vista = zona(*window, puzzle);
        QCOMPARE(vista.pixelColor(60, 3), QColor(Qt::black));
        QCOMPARE(vista.pixelColor(60, 7), QColor(Qt::white));

        // Space selects (1, 1): inverted, as a click would do; a click on (3, 3) exchanges.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(puzzle);
        QVERIFY(iface);
        const QString nome = iface->text(QAccessible::Name);
        QVERIFY2(nome.contains(QStringLiteral("casella 1 di 9")), qPrintable(nome));
        QCOMPARE(iface->role(), QAccessible::Canvas);
        // Taken at (60, 60) of cell (1, 1), clear of lines and cursor ring, to recognise the tile
        // after it is inverted and after it moves.
        const QRgb primaDellaScelta = vista.pixel(60, 60);
        QTest::keyClick(window, Qt::Key_Space);
        vista = zona(*window, puzzle);
        QCOMPARE(vista.pixel(60, 60), primaDellaScelta ^ 0x00FFFFFFu);
        QVERIFY(iface->text(QAccessible::Name).endsWith(QStringLiteral(", scelta")));

        // The pointer is a plain QQuickItem, which does not declare this signal, so it is looked
        // up by name.
        QSignalSpy mosse(puzzle, SIGNAL(mossaEseguita()));
        // (298, 342) is (2 * 119 + 60, 2 * 141 + 60), the same spot inside cell (3, 3) as (60, 60)
        // in cell (1, 1). That is why the last check can compare the two pixels directly.
        QTest::mouseClick(window, Qt::LeftButton, {}, puzzle->mapToScene(QPointF(298, 342)).toPoint());
        vista = zona(*window, puzzle);
        QVERIFY(!iface->text(QAccessible::Name).endsWith(QStringLiteral(", scelta")));
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());
        QCOMPARE(mosse.count(), 0);   // an exchange is no slide
        QCOMPARE(vista.pixel(298, 342), primaDellaScelta);   // (1, 1)'s tile went to (3, 3)
    }

    void exampleStartsAPuzzle()
    {
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral(ORVESSA_QML_DIR));
        // Here the picture is passed as an image, not as a file address as in the test above.
        engine.rootContext()->setContextProperty(QStringLiteral("immagine"), immagine());
        engine.load(QStringLiteral(ORVESSA_SOURCE_DIR "/GiocoPuzzle/qml/example/Main.qml"));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *puzzle = window->findChild<QQuickItem *>(QStringLiteral("puzzle"));
        QVERIFY(puzzle);
        // The test sets none of these values and never shuffles; they come from the example, which
        // must have a playable board and the focus as soon as it opens.
        QCOMPARE(puzzle->property("righe").toInt(), 3);
        QVERIFY(puzzle->property("puzzleAScambio").toBool());
        QCOMPARE(puzzle->size(), QSizeF(358, 423));
        QVERIFY(puzzle->hasActiveFocus());
        // The keyboard plays at once: the arrows move the cursor.
        QTest::keyClick(window, Qt::Key_Down);
        QVERIFY(puzzle->property("nomeAccessibile").toString().contains(QStringLiteral("riga 2, colonna 1")));
    }
};

QTEST_MAIN(TestGiocoQuick)
#include "test_gioco_quick.moc"
