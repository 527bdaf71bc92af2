// SPDX-License-Identifier: GPL-3.0-or-later
// A form saved with the puzzle, used at run time both ways a Qt program can: loaded with
// QUiLoader through the Designer plugin, and compiled by uic into a program that links the
// library. Either way the control has the form's properties, plays in user mode and shuffles.

#include "PuzzleTestSupport.h"
#include "ui_PuzzleForm.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QUiLoader>

namespace {

enum class Via { Loader, Uic };

} // namespace

Q_DECLARE_METATYPE(Via)

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void loaderFindsThePlugin();
    void formMakesAPlayingControl_data();
    void formMakesAPlayingControl();

private:
    // The form's control, made the chosen way inside host.
    GiocoPuzzle *make(Via via, QWidget *host)
    {
        if (via == Via::Uic) {
            m_ui.setupUi(host);
            return m_ui.giocoPuzzle;
        }
        QUiLoader loader;
        loader.addPluginPath(QStringLiteral(ORVESSA_PLUGINS_DIR "/designer"));
        QFile form(QStringLiteral(FORM_FILE));
        if (!form.open(QIODevice::ReadOnly))
            return nullptr;
        QWidget *made = loader.load(&form, host);
        if (!made)
            qWarning("%s", qPrintable(loader.errorString()));
        return made ? made->findChild<GiocoPuzzle *>(QStringLiteral("giocoPuzzle")) : nullptr;
    }

    Ui::PuzzleForm m_ui;
};

void TestForm::loaderFindsThePlugin()
{
    QUiLoader loader;
    loader.addPluginPath(QStringLiteral(ORVESSA_PLUGINS_DIR "/designer"));
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("GiocoPuzzle")));
}

void TestForm::formMakesAPlayingControl_data()
{
    QTest::addColumn<Via>("via");
    QTest::addColumn<bool>("scambio");
    QTest::newRow("QUiLoader, slide") << Via::Loader << false;
    QTest::newRow("QUiLoader, swap") << Via::Loader << true;
    QTest::newRow("uic, slide") << Via::Uic << false;
    QTest::newRow("uic, swap") << Via::Uic << true;
}

void TestForm::formMakesAPlayingControl()
{
    QFETCH(Via, via);
    QFETCH(bool, scambio);
    QWidget host;
    GiocoPuzzle *puzzle = make(via, &host);
    QVERIFY(puzzle);

    // The form's properties, as the late-bound face reads them.
    QCOMPARE(puzzle->invoke(puzzletest::dispid::Righe, component::InvokeKind::Get).value, QVariant::fromValue(qint16(3)));
    QCOMPARE(puzzle->invoke(puzzletest::dispid::Colonne, component::InvokeKind::Get).value, QVariant::fromValue(qint16(4)));
    QCOMPARE(puzzle->invoke(puzzletest::dispid::ColoreLinea, component::InvokeKind::Get).value, QVariant(0x00FF0000u));
    QCOMPARE(puzzle->SpessoreLinea(), qint16(3));
    QVERIFY(!puzzle->SeLampeggiare());

    // User mode: a picture shows nothing until the shuffle, then the shuffled board plays.
    const QImage picture = puzzletest::immagine(240, 180);
    puzzle->setPicture(QPixmap::fromImage(picture));
    puzzle->setPuzzleAScambio(scambio);
    QVERIFY(puzzletest::tuttoDi(puzzle->superficie(), puzzletest::sfondo()));
    QSignalSpy mosse(puzzle, &GiocoPuzzle::MossaEseguita);
    QVERIFY(puzzle->MischiaCaselle());
    QCOMPARE(puzzle->lastError(), component::ErrorCode::None);
    const Griglia &board = scambio ? puzzle->tavola().scambio() : puzzle->tavola().scorrimento();
    QCOMPARE(board.righe(), qint16(3));
    QCOMPARE(board.colonne(), qint16(4));
    QVERIFY(!board.risolta());
    if (scambio)
        return;
    // A click next to the gap slides a tile and raises the move as a Qt signal.
    const Cella vuota = puzzle->tavola().vuota();
    const Cella vicina = vuota.riga > 1 ? Cella{qint16(vuota.riga - 1), vuota.colonna}
                                        : Cella{qint16(vuota.riga + 1), vuota.colonna};
    const QPointF centro((vicina.colonna - 0.5) * puzzle->tavola().larghezzaCasella(),
                         (vicina.riga - 0.5) * puzzle->tavola().altezzaCasella());
    QMouseEvent release(QEvent::MouseButtonRelease, centro, puzzle->mapToGlobal(centro), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(puzzle, &release);
    QCOMPARE(mosse.size(), 1);
    QCOMPARE(puzzle->tavola().vuota(), vicina);
}

QTEST_MAIN(TestForm)
#include "test_form.moc"
