// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzzer of the puzzle control found, each kept as a plain test of the behaviour
// that was wrong.

#include "PuzzleTestSupport.h"

#include <limits>

using component::ErrorCode;
using namespace puzzletest;

class TestFuzzFindings : public QObject
{
    Q_OBJECT

private slots:
    void boardsOfTheLargestCount_data();
    void boardsOfTheLargestCount();
    void designPreviewOfTheLargestCount();
    void indexedPictures_data();
    void indexedPictures();
    void farReleases_data();
    void farReleases();
};

void TestFuzzFindings::boardsOfTheLargestCount_data()
{
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    QTest::newRow("32767 rows") << 32767 << 1;
    QTest::newRow("32767 columns") << 1 << 32767;
    QTest::newRow("32767 by 32") << 32767 << 32;
}

void TestFuzzFindings::boardsOfTheLargestCount()
{
    // A count of 32767, the largest a 16-bit count can be, once never finished building.
    QFETCH(int, righe);
    QFETCH(int, colonne);
    Griglia griglia;
    griglia.dimensiona(qint16(righe), qint16(colonne));
    QCOMPARE(griglia.righe(), righe);
    QCOMPARE(griglia.colonne(), colonne);
    const Cella ultima{qint16(righe), qint16(colonne)};
    QCOMPARE(griglia.pezzo(ultima), ultima);
    QVERIFY(griglia.risolta());
    griglia.scambia({1, 1}, ultima);
    QVERIFY(!griglia.risolta());
}

void TestFuzzFindings::designPreviewOfTheLargestCount()
{
    // In a designer the preview builds and draws a board of every count a host writes.
    Banco banco(/*modoUtente=*/false);
    const QImage picture = immagine(2, 32767);
    QVERIFY(banco.put(dispid::Picture, picture).ok());
    QVERIFY(banco.put(dispid::Colonne, 2).ok());
    QCOMPARE(banco.put(dispid::Righe, 32767).error, ErrorCode::None);
    QCOMPARE(int(banco.puzzle->tavola().scorrimento().righe()), 32767);
    QCOMPARE(banco.puzzle->superficie().size(), QSize(2, 32767));
    // The tiles are one pixel high, so grid lines cover all but the first row and column.
    QCOMPARE(banco.puzzle->superficie().pixel(0, 0), picture.pixel(0, 0));
    QCOMPARE(banco.mischia(), ErrorCode::Overflow);
}

void TestFuzzFindings::indexedPictures_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QList<QRgb>>("colori");
    QTest::addColumn<QRgb>("mostrato");   // what a tile of index 0 shows

    QTest::newRow("256 colours") << QImage::Format_Indexed8 << QList<QRgb>{qRgb(200, 30, 10), qRgb(0, 0, 255)}
                                 << qRgb(200, 30, 10);
    QTest::newRow("two colours") << QImage::Format_Mono << QList<QRgb>{qRgb(0, 90, 0), qRgb(255, 255, 255)}
                                 << qRgb(0, 90, 0);
    // Drawing these once crashed the painter.
    QTest::newRow("256, no table") << QImage::Format_Indexed8 << QList<QRgb>{} << qRgb(0, 0, 0);
    QTest::newRow("two, no table") << QImage::Format_Mono << QList<QRgb>{} << qRgb(0, 0, 0);
    QTest::newRow("two LSB, no table") << QImage::Format_MonoLSB << QList<QRgb>{} << qRgb(0, 0, 0);
}

void TestFuzzFindings::indexedPictures()
{
    QFETCH(QImage::Format, format);
    QFETCH(QList<QRgb>, colori);
    QFETCH(QRgb, mostrato);
    QImage picture(40, 30, format);
    picture.setColorTable(colori);
    picture.fill(0);

    Banco banco(/*modoUtente=*/false);
    QCOMPARE(banco.put(dispid::Picture, picture).error, ErrorCode::None);
    QCOMPARE(banco.puzzle->superficie().pixel(5, 5), mostrato);
    // Shuffled, every tile is of index 0 too; only the empty cell shows the background.
    QCOMPARE(banco.mischia(), ErrorCode::None);
    const bool vuotaInAlto = banco.puzzle->tavola().vuota() == Cella{1, 1};
    QCOMPARE(banco.puzzle->superficie().pixel(5, 5), vuotaInAlto ? sfondo().rgb() : mostrato);
    // The picture read back is the one written.
    QCOMPARE(banco.get(dispid::Picture).value<QImage>(), picture);
}

void TestFuzzFindings::farReleases_data()
{
    QTest::addColumn<bool>("scambio");
    QTest::addColumn<QPointF>("posizione");

    constexpr double infinito = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (const bool scambio : {false, true}) {
        const char *modo = scambio ? "swap" : "slide";
        // Positions that fit no whole number once made the hit test undefined.
        QTest::addRow("%s, far right", modo) << scambio << QPointF(1e20, 10);
        QTest::addRow("%s, far above", modo) << scambio << QPointF(10, -1e20);
        QTest::addRow("%s, infinitely left", modo) << scambio << QPointF(-infinito, 10);
        QTest::addRow("%s, nowhere", modo) << scambio << QPointF(nan, nan);
        QTest::addRow("%s, beyond the last row", modo) << scambio << QPointF(10, 1e12);
    }
}

void TestFuzzFindings::farReleases()
{
    QFETCH(bool, scambio);
    QFETCH(QPointF, posizione);
    Banco banco;
    banco.prepara(3, 3, scambio);
    const Tavola prima = banco.puzzle->tavola();

    banco.rilascia(posizione);
    QVERIFY(!banco.puzzle->tavola().cellaSotto(posizione, prima.scorrimento()));
    QVERIFY(!banco.puzzle->tavola().casellaScelta());
    QVERIFY(banco.sito.eventi.isEmpty());
    QCOMPARE(banco.puzzle->tavola().vuota(), prima.vuota());
}

QTEST_MAIN(TestFuzzFindings)
#include "test_fuzz_findings.moc"
