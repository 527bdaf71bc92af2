// SPDX-License-Identifier: GPL-3.0-or-later
// The library as a program links it: the control's Qt face (typed properties, signals,
// nothing thrown) over the same state as the late-bound face, and the class made by identity
// from the library linked in.

#include "PuzzleTestSupport.h"

#include <component/Registry.h>

#include <QSignalSpy>

using component::ErrorCode;
using component::InvokeKind;
namespace dispid = puzzletest::dispid;

class TestTypedFace : public QObject
{
    Q_OBJECT

private slots:
    void standaloneControlPlays();
    void qtPropertiesReachTheLateBoundOnes_data();
    void qtPropertiesReachTheLateBoundOnes();
    void lateBoundWritesShowThroughTheQtFace();
    void namedColourIsAColour();
    void failuresAreKeptNotThrown_data();
    void failuresAreKeptNotThrown();
    void registryMakesTheLinkedClass();
    void folderLibraryComesBeforeTheLinkedOne();
};

void TestTypedFace::standaloneControlPlays()
{
    // Made as uic makes it: its own description, user mode, the defaults of a new instance.
    GiocoPuzzle puzzle;
    QCOMPARE(GiocoPuzzle::description().clsid.toString(), QStringLiteral("{91392198-9ADF-11D3-8C57-0000B493DEB7}"));
    QCOMPARE(puzzle.Righe(), qint16(2));
    QCOMPARE(puzzle.Colonne(), qint16(2));
    QVERIFY(puzzle.SeLampeggiare());
    QVERIFY(puzzle.pixmap().isNull());
    QSignalSpy mossa(&puzzle, &GiocoPuzzle::MossaEseguita);
    QSignalSpy risolto(&puzzle, &GiocoPuzzle::PuzzleRisolto);
    puzzle.setPicture(puzzletest::immagine(100, 100));
    puzzle.setProperty("SeLampeggiare", false);
    QVERIFY(puzzle.MischiaCaselle());
    QVERIFY(puzzletest::tuttoDi(puzzle.superficie(), puzzletest::sfondo()) == false);
    // Solve the 2 × 2 slide board by clicks; the signals come as the events would.
    const QList<Cella> strada = puzzletest::soluzioneScorrimento(puzzle.tavola());
    for (const Cella cella : strada) {
        const QPointF centro((cella.colonna - 0.5) * 50, (cella.riga - 0.5) * 50);
        QMouseEvent release(QEvent::MouseButtonRelease, centro, puzzle.mapToGlobal(centro), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&puzzle, &release);
    }
    QCOMPARE(mossa.size(), strada.size());
    QCOMPARE(risolto.size(), 1);
    QVERIFY(puzzletest::mostraIntera(puzzle.superficie(), puzzletest::immagine(100, 100)));
}

void TestTypedFace::qtPropertiesReachTheLateBoundOnes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("qtValue");
    QTest::addColumn<component::DispId>("member");
    QTest::addColumn<QVariant>("lateBound");
    QTest::newRow("Righe") << QByteArray("Righe") << QVariant(5) << dispid::Righe << QVariant::fromValue(qint16(5));
    QTest::newRow("Colonne") << QByteArray("Colonne") << QVariant(7) << dispid::Colonne << QVariant::fromValue(qint16(7));
    QTest::newRow("SpessoreLinea") << QByteArray("SpessoreLinea") << QVariant(3) << dispid::SpessoreLinea
                                   << QVariant::fromValue(qint16(3));
    // Red in the low byte.
    QTest::newRow("ColoreLinea") << QByteArray("ColoreLinea") << QVariant(QColor(0x12, 0x34, 0x56))
                                 << dispid::ColoreLinea << QVariant(0x00563412u);
    QTest::newRow("PuzzleAScambio") << QByteArray("PuzzleAScambio") << QVariant(true) << dispid::PuzzleAScambio
                                    << QVariant(true);
}

void TestTypedFace::qtPropertiesReachTheLateBoundOnes()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, qtValue);
    QFETCH(component::DispId, member);
    QFETCH(QVariant, lateBound);
    puzzletest::Banco banco;
    QVERIFY(banco.puzzle->setProperty(name.constData(), qtValue));
    QCOMPARE(banco.get(member), lateBound);
    QCOMPARE(banco.puzzle->property(name.constData()), qtValue);
    QCOMPARE(banco.puzzle->lastError(), ErrorCode::None);
    // Each write is a property change the container hears of, under the published name.
    QCOMPARE(banco.sito.modificate, QStringList{QString::fromLatin1(name)});
}

void TestTypedFace::lateBoundWritesShowThroughTheQtFace()
{
    puzzletest::Banco banco;
    const QImage picture = puzzletest::immagine(30, 20);
    QVERIFY(banco.put(dispid::Picture, picture).ok());
    QCOMPARE(banco.puzzle->property("Picture").value<QPixmap>().toImage().convertToFormat(QImage::Format_RGB32), picture);
    QVERIFY(banco.put(dispid::ColoreLinea, 0x8000000F).ok());   // a system colour reads as its colour
    QCOMPARE(banco.puzzle->coloreLinea(), puzzletest::sfondo());
    // A null pixmap is no picture: the late-bound face reads none.
    banco.puzzle->setPicture(QPixmap());
    QVERIFY(!banco.get(dispid::Picture).isValid());
}

void TestTypedFace::namedColourIsAColour()
{
    // As a host writes it early-bound: Qt::white is white, never the integer 3 it is spelt as.
    GiocoPuzzle puzzle;
    puzzle.setColoreLinea(Qt::white);
    QCOMPARE(puzzle.coloreLinea(), QColor(Qt::white));
    QCOMPARE(puzzle.ColoreLinea(), 0x00FFFFFFu);
    puzzle.setColoreLinea(Qt::darkBlue);
    QCOMPARE(puzzle.coloreLinea(), QColor(Qt::darkBlue));
}

void TestTypedFace::failuresAreKeptNotThrown_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<ErrorCode>("error");
    QTest::newRow("Righe beyond 16 bits") << QByteArray("Righe") << QVariant(40000) << ErrorCode::Overflow;
    QTest::newRow("Colonne below 16 bits") << QByteArray("Colonne") << QVariant(-40000) << ErrorCode::Overflow;
    QTest::newRow("SpessoreLinea beyond") << QByteArray("SpessoreLinea") << QVariant(32768) << ErrorCode::Overflow;
    QTest::newRow("Righe 0") << QByteArray("Righe") << QVariant(0) << ErrorCode::None;
}

void TestTypedFace::failuresAreKeptNotThrown()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(ErrorCode, error);
    GiocoPuzzle puzzle;
    const QVariant before = puzzle.property(name.constData());
    puzzle.setProperty(name.constData(), value);
    QCOMPARE(puzzle.lastError(), error);
    if (error != ErrorCode::None)
        QCOMPARE(puzzle.property(name.constData()), before);   // a value that does not fit is not stored
    // And a shuffle that cannot be made says why instead of throwing: no picture is 91.
    puzzle.setPicture(QPixmap());
    QVERIFY(!puzzle.MischiaCaselle());
    QCOMPARE(puzzle.lastError(), ErrorCode::ObjectNotSet);
    // Through the meta-object system, as QML or a queued call would make it.
    bool made = true;
    QVERIFY(QMetaObject::invokeMethod(&puzzle, "MischiaCaselle", Q_RETURN_ARG(bool, made)));
    QVERIFY(!made);
}

void TestTypedFace::registryMakesTheLinkedClass()
{
    // No folder: only what the program links, registered in-process.
    const component::Registry registry{QString()};
    const auto info = registry.find(GiocoPuzzle::description().clsid);
    QVERIFY(info);
    QVERIFY(info->libraryPath.isEmpty());
    puzzletest::Sito sito(false);
    QWidget host;
    QString error;
    component::Control *control = registry.create(info->clsid, &sito, &host, &error);
    QVERIFY2(control, qPrintable(error));
    auto *puzzle = qobject_cast<GiocoPuzzle *>(control->widget());
    QVERIFY(puzzle);   // the class this program links, not a copy
    QCOMPARE(control->initNew(), ErrorCode::None);
    // Design mode is the site's: the picture is cut into its grid at once.
    QVERIFY(control->invoke(dispid::Picture, InvokeKind::Put, {puzzletest::immagine(100, 100)}).ok());
    QVERIFY(!puzzletest::tuttoDi(puzzle->superficie(), puzzletest::sfondo()));
    QVERIFY(sito.modificate.contains(QStringLiteral("Picture")));
}

void TestTypedFace::folderLibraryComesBeforeTheLinkedOne()
{
    const component::Registry registry(QStringLiteral(ORVESSA_PROGRAM_DIR "/components"));
    const auto info = registry.find(GiocoPuzzle::description().clsid);
    QVERIFY(info);
    QVERIFY(info->libraryPath.endsWith(QStringLiteral("/Puzzle.so")));
    QCOMPARE(registry.classes().size(), 1);
    // The component library keeps its own copy of the control: it plays beside the linked one.
    puzzletest::Sito sito(true);
    QWidget host;
    component::Control *control = registry.create(info->clsid, &sito, &host);
    QVERIFY(control);
    QVERIFY(!qobject_cast<GiocoPuzzle *>(control->widget()));
    QCOMPARE(control->initNew(), ErrorCode::None);
    QVERIFY(control->invoke(dispid::Picture, InvokeKind::Put, {puzzletest::immagine(90, 90)}).ok());
    QVERIFY(control->invoke(dispid::MischiaCaselle, InvokeKind::Method).ok());
    QCOMPARE(control->widget()->size(), QSize(90, 90));
}

QTEST_MAIN(TestTypedFace)
#include "test_typed_face.moc"
