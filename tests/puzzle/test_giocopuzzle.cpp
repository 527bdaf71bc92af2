// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle control's published face: a new instance, saved properties, property writes
// in user and design mode, the shuffles' sizes and the error codes callers get back.

#include "PuzzleTestSupport.h"

#include <QAccessible>
#include <QBitmap>
#include <QCursor>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace puzzletest;
using component::ErrorCode;
using component::InvokeKind;
using component::PropertyBag;

// Drives the control as a host would, mostly through a Banco: get, put and invoke go by member id,
// and the outcome is read from the control's size, its drawn surface, its boards and the property
// names collected in sito.modificate. Banco() gives a control in user mode, where a write to the
// grid or picture waits for the next shuffle; Banco(false) gives design mode, where such a write
// rebuilds the preview at once. Expected sizes follow from immagine(), 358 x 423 pixels, divided
// into whole tiles.
class TestGiocoPuzzle : public QObject
{
    Q_OBJECT

private slots:
    void newInstance();
    void loadsDefaultsForMissingKeys();
    void savesOnlyNonDefaultsInOrder();
    void loadsTheProgramLayout();
    void refusesWrongTypesInBag();
    void userModeWritesOnlyStore();
    void lineColourWaitsLineWidthRedraws();
    void designModeRebuilds();
    void designModePreviewIgnoresSwapMode();
    void designModeNeedsPictureAndCounts();
    void shuffleFollowsMode();
    void sizesOfTheMapGrid();
    void takesPixmapsPixelForPixel();
    void sameSeedSameBoard();
    void errorCodes_data();
    void errorCodes();
    void noPictureStopsBlinkFirst();
    void wrongCallsReturnCodes();
    void cursorAndToolboxImage();
    void aLayoutShowsTheWholePicture();
    void speaksTheDesktopsLanguage_data();
    void speaksTheDesktopsLanguage();
};

void TestGiocoPuzzle::newInstance()
{
    Banco banco;
    QCOMPARE(banco.get(dispid::Righe), QVariant::fromValue<qint16>(2));
    QCOMPARE(banco.get(dispid::Colonne), QVariant::fromValue<qint16>(2));
    QCOMPARE(banco.get(dispid::SeLampeggiare), QVariant(true));
    QCOMPARE(banco.get(dispid::PuzzleAScambio), QVariant(false));
    QCOMPARE(banco.get(dispid::SpessoreLinea), QVariant::fromValue<qint16>(1));
    QCOMPARE(banco.get(dispid::ColoreLinea), QVariant(0x80000012u));
    const QVariant picture = banco.get(dispid::Picture);
    QVERIFY2(picture.isValid(), "a new instance has an empty picture, not none");
    QVERIFY(picture.value<QImage>().isNull());
    // At 15 twips to the pixel, 8745 / 15 = 583 and 8550 / 15 = 570.
    QCOMPARE(banco.puzzle->size(), QSize(583, 570));   // 8745 x 8550 twips
    QVERIFY(banco.sito.modificate.isEmpty());
    QVERIFY(!banco.timer->isEnabled());
    QCOMPARE(banco.timer->interval(), 200);
}

void TestGiocoPuzzle::loadsDefaultsForMissingKeys()
{
    Banco banco;
    const QImage picture = immagine();
    QCOMPARE(banco.puzzle->load({{"Righe", 4}, {"Colonne", 3}, {"Picture", picture}}), ErrorCode::None);
    QCOMPARE(banco.get(dispid::Righe).toInt(), 4);
    QCOMPARE(banco.get(dispid::Colonne).toInt(), 3);
    QCOMPARE(banco.get(dispid::SeLampeggiare), QVariant(true));
    QCOMPARE(banco.get(dispid::ColoreLinea), QVariant(0x80000012u));
    QCOMPARE(banco.get(dispid::SpessoreLinea).toInt(), 1);
    QCOMPARE(banco.get(dispid::PuzzleAScambio), QVariant(false));
    QCOMPARE(banco.get(dispid::Picture).value<QImage>(), picture);
    // Only the picture arrives through its property write.
    QCOMPARE(banco.sito.modificate, QStringList({"Picture"}));

    PropertyBag saved;
    QCOMPARE(banco.puzzle->save(saved), ErrorCode::None);
    // The four properties still at their defaults are left out, so a key that is absent from a bag
    // has to mean the default when it is loaded again.
    QCOMPARE(saved.keys(), QStringList({"Righe", "Colonne", "Picture"}));

    // A bag without a picture leaves none at all.
    QCOMPARE(banco.puzzle->load({}), ErrorCode::None);
    // An invalid variant here, where a new instance answers with a valid variant holding a null
    // image. The two states are told apart: having no picture makes a shuffle fail, and in design
    // mode it stops the preview from being rebuilt.
    QVERIFY(!banco.get(dispid::Picture).isValid());
    PropertyBag empty;
    banco.puzzle->save(empty);
    // Loading the empty bag also put Righe and Colonne back from 4 and 3 to their defaults;
    // otherwise they would be saved here.
    QVERIFY(empty.isEmpty());
}

void TestGiocoPuzzle::savesOnlyNonDefaultsInOrder()
{
    Banco banco;
    // The properties are written in exactly the reverse of the order expected in the bag, so the
    // saved order can't come from the order of the writes. All seven values differ from their
    // defaults, so none may be left out.
    banco.put(dispid::PuzzleAScambio, true);
    banco.put(dispid::SeLampeggiare, false);
    banco.put(dispid::Picture, immagine(40, 30));
    banco.put(dispid::ColoreLinea, 0x0000FF);
    banco.put(dispid::SpessoreLinea, 3);
    banco.put(dispid::Colonne, 5);
    banco.put(dispid::Righe, 6);
    PropertyBag bag;
    QCOMPARE(banco.puzzle->save(bag), ErrorCode::None);
    QCOMPARE(bag.keys(), QStringList({"Righe", "Colonne", "SpessoreLinea", "ColoreLinea", "Picture",
                                      "SeLampeggiare", "PuzzleAScambio"}));
    // The count goes in as an int and is saved as a 16-bit integer.
    QCOMPARE(bag.read("Righe"), QVariant::fromValue<qint16>(6));

    // Since no value is a default, a key that save or load dropped would show up in the copy as a
    // difference.
    Banco copia;
    QCOMPARE(copia.puzzle->load(bag), ErrorCode::None);
    for (const auto member : {dispid::Righe, dispid::Colonne, dispid::SpessoreLinea, dispid::ColoreLinea,
                              dispid::Picture, dispid::SeLampeggiare, dispid::PuzzleAScambio})
        QCOMPARE(copia.get(member), banco.get(member));
}

void TestGiocoPuzzle::loadsTheProgramLayout()
{
    // The reward window's saved properties, with its lower-case keys, then its load step.
    Banco banco;
    const QImage mappa = immagine();
    const PropertyBag layout{{"righe", 4}, {"colonne", 4}, {"spessorelinea", 2}, {"puzzleascambio", true},
                             {"picture", mappa}};
    QCOMPARE(banco.puzzle->load(layout), ErrorCode::None);
    QCOMPARE(banco.get(dispid::SpessoreLinea).toInt(), 2);
    QCOMPARE(banco.get(dispid::PuzzleAScambio), QVariant(true));
    QCOMPARE(banco.mischia(), ErrorCode::None);
    QCOMPARE(banco.puzzle->tavola().scambio().righe(), 4);
    QCOMPARE(banco.puzzle->tavola().scambio().colonne(), 4);
    // A swap board keeps the whole picture, though four columns of whole tiles would cover only 4
    // * 89 = 356 of its 358 pixels.
    QCOMPARE(banco.puzzle->size(), QSize(358, 423));

    // "Difficile": five rows by four columns.
    QVERIFY(banco.put(dispid::Righe, QVariant::fromValue<qint16>(5)).ok());
    QVERIFY(banco.put(dispid::Colonne, QVariant::fromValue<qint16>(4)).ok());
    QCOMPARE(banco.mischia(), ErrorCode::None);
    QCOMPARE(banco.puzzle->tavola().scambio().righe(), 5);
    // "scivolare": the slide board of the same grid.
    QVERIFY(banco.put(dispid::PuzzleAScambio, false).ok());
    QCOMPARE(banco.mischia(), ErrorCode::None);
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 5);
    // In slide mode the same picture shrinks to whole tiles: 358 / 4 = 89 and 423 / 5 = 84, so 4 *
    // 89 = 356 by 5 * 84 = 420.
    QCOMPARE(banco.puzzle->size(), QSize(356, 420));
}

void TestGiocoPuzzle::refusesWrongTypesInBag()
{
    Banco banco;
    QCOMPARE(banco.puzzle->load({{"Righe", "tre"}}), ErrorCode::TypeMismatch);
    QCOMPARE(banco.puzzle->load({{"Picture", 12}}), ErrorCode::TypeMismatch);
    // 100000 is a number, but past the 32767 that a 16-bit count can hold, so the answer is
    // Overflow and not TypeMismatch.
    QCOMPARE(banco.puzzle->load({{"Colonne", 100000}}), ErrorCode::Overflow);
}

void TestGiocoPuzzle::userModeWritesOnlyStore()
{
    Banco banco;
    banco.prepara(3, 3, false);
    const QSize size = banco.puzzle->size();
    const QImage shown = banco.puzzle->superficie();
    // Drops what the preparation recorded, so that the comparison below sees the two writes of
    // this test and nothing else.
    banco.sito.modificate.clear();

    QVERIFY(banco.put(dispid::Righe, 5).ok());
    QVERIFY(banco.put(dispid::Picture, immagine(100, 100)).ok());
    QCOMPARE(banco.get(dispid::Righe).toInt(), 5);
    QCOMPARE(banco.puzzle->size(), size);
    QCOMPARE(banco.puzzle->superficie(), shown);
    // The property already reads 5 while the board in play still has 3 rows: stored values and the
    // running board are separate until a shuffle.
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 3);
    QCOMPARE(banco.sito.modificate, QStringList({"Righe", "Picture"}));

    QCOMPARE(banco.mischia(), ErrorCode::None);
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 5);
    // The shuffle takes up both waiting writes. The picture is now 100 x 100 in 5 rows and 3
    // columns, so tiles are 33 x 20 and the board is 3 * 33 = 99 by 5 * 20 = 100.
    QCOMPARE(banco.puzzle->size(), QSize(99, 100));
}

void TestGiocoPuzzle::lineColourWaitsLineWidthRedraws()
{
    Banco banco;
    banco.prepara(3, 3, false);
    const QImage shown = banco.puzzle->superficie();
    // The low byte is red, so 0x0000FF means QColor(255, 0, 0), as the pixels below confirm. The
    // host is told of the change although nothing on the surface moves yet.
    QVERIFY(banco.put(dispid::ColoreLinea, 0x0000FF).ok());
    QCOMPARE(banco.puzzle->superficie(), shown);
    QCOMPARE(banco.sito.modificate.last(), QStringLiteral("ColoreLinea"));

    // Writing the width redraws the lines, and that redraw also brings out the colour stored just
    // before.
    QVERIFY(banco.put(dispid::SpessoreLinea, 3).ok());
    QCOMPARE(banco.sito.modificate.last(), QStringLiteral("SpessoreLinea"));
    const int th = banco.puzzle->tavola().altezzaCasella();
    for (int y = th - 1; y <= th + 1; ++y)
        QCOMPARE(banco.puzzle->superficie().pixelColor(5, y), QColor(255, 0, 0));
}

void TestGiocoPuzzle::designModeRebuilds()
{
    Banco banco(false);
    const QImage picture = immagine();
    QCOMPARE(banco.puzzle->load({{"Picture", picture}}), ErrorCode::None);
    // Loading in design mode already cut the picture into the default 2 x 2.
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 2);
    // Two tiles of 358 / 2 = 179 give 358, and two of 423 / 2 = 211 give 422; the odd row of
    // pixels is lost.
    QCOMPARE(banco.puzzle->size(), QSize(358, 422));

    QVERIFY(banco.put(dispid::Righe, 3).ok());
    QVERIFY(banco.put(dispid::Colonne, 4).ok());
    const Tavola &t = banco.puzzle->tavola();
    QCOMPARE(t.scorrimento().righe(), 3);
    QCOMPARE(t.scorrimento().colonne(), 4);
    QCOMPARE(banco.puzzle->size(), QSize(356, 423));
    // The preview is cut but not shuffled: each cell holds and shows its own piece. That includes
    // {3, 4}, so there is no gap as there would be on a slide board in play.
    for (qint16 r = 1; r <= 3; ++r) {
        for (qint16 c = 1; c <= 4; ++c) {
            QCOMPARE(t.scorrimento().pezzo({r, c}), (Cella{r, c}));
            QVERIFY(mostra(banco.puzzle->superficie(), picture, t, {r, c}, {r, c}));
        }
    }
    // With ColoreLinea at its default, the line between the first two rows takes the colour from
    // testoPulsanti(). x = 10 stays away from the vertical line near 89.
    QCOMPARE(banco.puzzle->superficie().pixelColor(10, t.altezzaCasella()), testoPulsanti());
    // Only the last two entries are compared, since writes made earlier may have been recorded
    // before them.
    QCOMPARE(banco.sito.modificate.mid(banco.sito.modificate.size() - 2), QStringList({"Righe", "Colonne"}));

    // A new line colour redraws the preview too.
    QVERIFY(banco.put(dispid::ColoreLinea, 0x00FF00).ok());
    QCOMPARE(banco.puzzle->superficie().pixelColor(10, t.altezzaCasella()), QColor(0, 255, 0));
}

void TestGiocoPuzzle::designModePreviewIgnoresSwapMode()
{
    Banco banco(false);
    const QImage picture = immagine();
    banco.put(dispid::PuzzleAScambio, true);
    QVERIFY(banco.put(dispid::Picture, picture).ok());
    QVERIFY(banco.put(dispid::Righe, 3).ok());
    const Tavola &t = banco.puzzle->tavola();
    // Zero rows means the swap board was never built. The preview uses the slide board whatever
    // PuzzleAScambio says, and {3, 2}, the last cell of a 3 x 2 grid, still shows its piece.
    QCOMPARE(t.scambio().righe(), 0);
    QVERIFY(mostra(banco.puzzle->superficie(), picture, t, {3, 2}, {3, 2}));
}

void TestGiocoPuzzle::designModeNeedsPictureAndCounts()
{
    Banco banco(false);
    banco.put(dispid::Righe, 3);
    // A new instance's empty picture is a picture: the preview is a board of empty tiles.
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 3);
    QCOMPARE(banco.puzzle->size(), QSize(0, 0));
    // An invalid variant takes the picture away altogether, unlike the empty picture the control
    // began with.
    banco.put(dispid::Picture, QVariant());
    banco.put(dispid::Righe, 4);
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 3);   // no picture: nothing built
    banco.put(dispid::Picture, immagine());
    // The 4 rows written while there was no picture were stored, and the new picture brings them
    // into the preview.
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 4);
    banco.put(dispid::Righe, 3);
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 3);
    // Counts of zero or less are accepted and stored, but don't rebuild the preview, which stays
    // at the last good grid of 3 x 2.
    QVERIFY(banco.put(dispid::Colonne, 0).ok());
    QVERIFY(banco.put(dispid::Righe, -1).ok());
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 3);
    QCOMPARE(banco.puzzle->tavola().scorrimento().colonne(), 2);
}

void TestGiocoPuzzle::shuffleFollowsMode()
{
    Banco banco;
    banco.prepara(3, 3, true);
    QCOMPARE(banco.puzzle->tavola().scambio().righe(), 3);
    // The slide and swap boards are two separate grids, and a shuffle fills only the one the mode
    // selects; the other still has no rows.
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 0);
    banco.put(dispid::PuzzleAScambio, false);
    banco.put(dispid::Righe, 4);
    QCOMPARE(banco.mischia(), ErrorCode::None);
    QCOMPARE(banco.puzzle->tavola().scorrimento().righe(), 4);
    QCOMPARE(banco.puzzle->tavola().scambio().righe(), 3);   // the other board keeps what it held
}

void TestGiocoPuzzle::sizesOfTheMapGrid()
{
    Banco banco;
    banco.prepara(5, 4, false);
    QCOMPARE(banco.puzzle->tavola().larghezzaCasella(), 89);
    QCOMPARE(banco.puzzle->tavola().altezzaCasella(), 84);
    QCOMPARE(banco.puzzle->size(), QSize(356, 420));
    QCOMPARE(banco.puzzle->superficie().size(), QSize(356, 420));
    // The same 5 x 4 grid in both modes: sliding uses whole tiles, 4 * 89 by 5 * 84, while
    // swapping keeps the picture's full 358 x 423. The surface has to match the control's size in
    // either case.
    banco.put(dispid::PuzzleAScambio, true);
    QCOMPARE(banco.mischia(), ErrorCode::None);
    QCOMPARE(banco.puzzle->size(), QSize(358, 423));
    QCOMPARE(banco.puzzle->superficie().size(), QSize(358, 423));
}

void TestGiocoPuzzle::takesPixmapsPixelForPixel()
{
    Banco banco;
    const QImage picture = immagine();
    QPixmap pixmap = QPixmap::fromImage(picture);
    // With a ratio of 2 the pixmap's logical width is 179. The control must go by real pixels, so
    // the expected size below is still 358 x 423.
    pixmap.setDevicePixelRatio(2.0);
    banco.prepara(5, 4, true, QImage());
    QVERIFY(banco.put(dispid::Picture, pixmap).ok());
    QCOMPARE(banco.mischia(), ErrorCode::None);
    QCOMPARE(banco.puzzle->size(), QSize(358, 423));
    const Tavola &t = banco.puzzle->tavola();
    // The board is shuffled, so the piece to look for at {3, 2} is asked of the board and not
    // assumed to be {3, 2}.
    QVERIFY(mostra(banco.puzzle->superficie(), picture, t, {3, 2}, t.scambio().pezzo({3, 2})));
}

void TestGiocoPuzzle::sameSeedSameBoard()
{
    const auto tavola = [](quint64 seme, bool scambio) {
        Banco banco;
        // The seed has to be set before prepara, which does the shuffling. A new Banco for each
        // call means that the seed and the mode are all that two runs share.
        banco.seme = seme;
        banco.prepara(4, 4, scambio);
        const Griglia &g = scambio ? banco.puzzle->tavola().scambio() : banco.puzzle->tavola().scorrimento();
        QList<int> celle;
        // Row and column become one number, so the piece {3, 2} is 32; with four rows and columns
        // no two pieces get the same number.
        for (qint16 r = 1; r <= 4; ++r) {
            for (qint16 c = 1; c <= 4; ++c)
                celle << g.pezzo({r, c}).riga * 10 + g.pezzo({r, c}).colonna;
        }
        return celle;
    };
    QCOMPARE(tavola(5, false), tavola(5, false));
    QVERIFY(tavola(5, false) != tavola(6, false));
    QCOMPARE(tavola(8, true), tavola(8, true));
    QVERIFY(tavola(8, true) != tavola(9, true));
}

void TestGiocoPuzzle::errorCodes_data()
{
    QTest::addColumn<bool>("scambio");
    QTest::addColumn<bool>("conImmagine");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("errore");
    QTest::addColumn<QSize>("dimensione");   // the control's size afterwards
    QTest::addColumn<int>("righeTavola");    // rows of the board afterwards

    // Each case starts from a shuffled 3 x 3 board of its mode.
    const QSize griglia(357, 423);
    // Inside this function the name hides the helper immagine().
    const QSize immagine(358, 423);
    QTest::newRow("slide, no picture") << false << false << 3 << 3 << 91 << griglia << 3;
    QTest::newRow("swap, no picture") << true << false << 3 << 3 << 91 << immagine << 3;
    QTest::newRow("slide, no rows") << false << true << 0 << 3 << 11 << griglia << 3;
    QTest::newRow("swap, no columns") << true << true << 3 << 0 << 11 << immagine << 3;
    // The size is worked out before the error comes: 423 / -2 truncates to -211, and -2 * -211 =
    // 422, with 4 * 89 = 356 across. The control is therefore resized, while the board keeps its 3
    // old rows.
    QTest::newRow("slide, negative rows") << false << true << -2 << 4 << 9 << QSize(356, 422) << 3;
    QTest::newRow("swap, negative columns") << true << true << 3 << -4 << 9 << QSize(358, 423) << 3;
    // 14 * 13 = 182 cells. Tiles are 358 / 13 = 27 by 423 / 14 = 30, which gives 351 x 420. Here
    // the new board is already in place when the error comes, hence 14 rows and not 3.
    QTest::newRow("slide, 182 cells") << false << true << 14 << 13 << 6 << QSize(351, 420) << 14;
    QTest::newRow("swap, 182 cells") << true << true << 14 << 13 << 6 << QSize(358, 423) << 14;
}

void TestGiocoPuzzle::errorCodes()
{
    QFETCH(bool, scambio);
    QFETCH(bool, conImmagine);
    QFETCH(int, righe);
    QFETCH(int, colonne);
    QFETCH(int, errore);
    QFETCH(QSize, dimensione);
    QFETCH(int, righeTavola);

    Banco banco;
    banco.prepara(3, 3, scambio);
    const QImage shown = banco.puzzle->superficie();
    // In user mode these writes are merely stored and succeed even with bad values; the error
    // appears when the shuffle uses them.
    QVERIFY(banco.put(dispid::Picture, conImmagine ? QVariant(immagine()) : QVariant()).ok());
    QVERIFY(banco.put(dispid::Righe, righe).ok());
    QVERIFY(banco.put(dispid::Colonne, colonne).ok());

    QCOMPARE(int(banco.mischia()), errore);
    // The values written stay written, the control has its size, the board its rows.
    QCOMPARE(banco.get(dispid::Righe).toInt(), righe);
    QCOMPARE(banco.puzzle->size(), dimensione);
    const Griglia &g = scambio ? banco.puzzle->tavola().scambio() : banco.puzzle->tavola().scorrimento();
    QCOMPARE(int(g.righe()), righeTavola);
    // Nothing is redrawn: what was shown is still there where the control still covers it.
    const QRect rimasto = shown.rect() & banco.puzzle->superficie().rect();
    // The control may have shrunk, so only the shared area is compared: for 182 sliding cells that
    // is 351 x 420 out of 357 x 423.
    QCOMPARE(banco.puzzle->superficie().copy(rimasto), shown.copy(rimasto));
    // With too many cells the new grid is laid out in solved order, and the error leaves it that
    // way, with no piece moved.
    if (errore == 6) {
        QVERIFY(g.risolta());
        QCOMPARE(g.colonne(), 13);
    }
}

void TestGiocoPuzzle::noPictureStopsBlinkFirst()
{
    Banco banco;
    banco.prepara(2, 2, true);
    // The list of swaps is worked out once, from the shuffled board, before the first click. Two
    // clicks make one swap, and the last swap solves the puzzle, which starts the blink timer.
    for (const auto &[a, b] : soluzioneScambio(banco.puzzle->tavola().scambio())) {
        banco.clic(a);
        banco.clic(b);
    }
    banco.clic({1, 1});   // a pending selection
    QVERIFY(banco.timer->isEnabled());
    QVERIFY(banco.puzzle->tavola().casellaScelta());
    banco.put(dispid::Picture, QVariant());
    // The shuffle fails for want of a picture, but only after it has stopped the timer and dropped
    // the selection. Checking the picture first would leave a solved board blinking after the
    // failed call.
    QCOMPARE(banco.mischia(), ErrorCode::ObjectNotSet);
    QVERIFY(!banco.timer->isEnabled());
    QVERIFY(!banco.puzzle->tavola().casellaScelta());
}

void TestGiocoPuzzle::wrongCallsReturnCodes()
{
    // Every member, every kind of call, arguments of every sort: a code comes back, never
    // a crash, and the control stays usable.
    Banco banco;
    banco.prepara(3, 3, false);
    // The real members are mixed with ids that belong to none of them. 13 ids, 3 kinds of call and
    // 11 argument lists make 429 calls on one control, so each call meets whatever state the
    // earlier ones left.
    const QList<component::DispId> members{dispid::Picture, dispid::Righe, dispid::Colonne, dispid::ColoreLinea,
                                           dispid::SpessoreLinea, dispid::SeLampeggiare, dispid::PuzzleAScambio,
                                           dispid::MischiaCaselle, 0, 1, 2, -1, 0x68030007};
    const QList<QVariantList> argomenti{{},
                                        {QVariant()},
                                        {QStringLiteral("quattro")},
                                        {QVariant(2.5)},
                                        {QVariant(1e12)},
                                        {QVariant(-32768)},
                                        {QVariant(true)},
                                        {QVariant(QImage())},
                                        {QVariant(QSize(3, 3))},
                                        {QVariant(QVariantList{1, 2})},
                                        {1, 2}};
    // The loop asks only that the code is one of these; which mistake gives which code is checked
    // one by one at the end.
    const QSet<int> ammessi{0, 6, 7, 9, 11, 13, 91, 438, 450};
    for (const auto member : members) {
        for (const auto kind : {InvokeKind::Get, InvokeKind::Put, InvokeKind::Method}) {
            for (const QVariantList &args : argomenti) {
                const auto result = banco.puzzle->invoke(member, kind, args);
                QVERIFY2(ammessi.contains(int(result.error)),
                         qPrintable(QStringLiteral("member %1 gave %2").arg(member, 0, 16).arg(int(result.error))));
            }
        }
    }
    // The calls above may have left any accepted value behind, so the picture, both counts and the
    // mode are set again before a shuffle can be expected to work.
    banco.put(dispid::Picture, immagine());
    banco.put(dispid::Righe, 3);
    banco.put(dispid::Colonne, 3);
    banco.put(dispid::PuzzleAScambio, false);
    QCOMPARE(banco.mischia(), ErrorCode::None);
    QCOMPARE(banco.put(dispid::Righe, "tre").error, ErrorCode::TypeMismatch);
    QCOMPARE(banco.put(dispid::Righe, 40000).error, ErrorCode::Overflow);
    QCOMPARE(banco.puzzle->invoke(0x12345678, InvokeKind::Get).error, ErrorCode::MemberNotFound);
    QCOMPARE(banco.puzzle->invoke(dispid::MischiaCaselle, InvokeKind::Method, {1}).error, ErrorCode::WrongArguments);
}

void TestGiocoPuzzle::cursorAndToolboxImage()
{
    Banco banco;
    const QCursor cursor = banco.puzzle->cursor();
    // The shape is checked first because a hot spot and a pixmap mean something only for a bitmap
    // cursor.
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(3, 1));
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    const QImage toolbox(QStringLiteral(":/GiocoPuzzle/toolbox.bmp"));
    // An image that fails to load is null and has size 0 x 0, so the size check also proves that
    // the resource is there.
    QCOMPARE(toolbox.size(), QSize(16, 15));
}

void TestGiocoPuzzle::aLayoutShowsTheWholePicture()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    // Created without a parent; addWidget gives it to host, which then deletes it.
    auto *puzzle = new GiocoPuzzle;
    layout->addWidget(puzzle);
    // No picture yet: the size of a new instance.
    QCOMPARE(puzzle->sizeHint(), QSize(583, 570));
    // Neither side divides evenly, 202 by 4 or 151 by 3, so the full picture and the grid of whole
    // tiles have different sizes and can't be mistaken for each other.
    const QImage picture = immagine(202, 151);
    puzzle->setPicture(picture);
    puzzle->setRighe(3);
    puzzle->setColonne(4);
    puzzle->setPuzzleAScambio(true);
    QCOMPARE(puzzle->sizeHint(), picture.size());
    QCOMPARE(puzzle->minimumSizeHint(), picture.size());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(puzzle->size(), picture.size());

    // Shuffled for swapping, every tile is on the board and none is cut off, however small
    // the host is made.
    QVERIFY(puzzle->MischiaCaselle());
    // Far smaller than the picture: the minimum size hint has to hold the puzzle at 202 x 151. The
    // layout reacts through the event loop, which is why the size is waited for.
    host.resize(40, 30);
    QTRY_COMPARE(puzzle->size(), picture.size());
    const Tavola &t = puzzle->tavola();
    for (qint16 r = 1; r <= 3; ++r) {
        for (qint16 c = 1; c <= 4; ++c)
            QVERIFY(mostra(puzzle->superficie(), picture, t, {r, c}, t.scambio().pezzo({r, c})));
    }

    // A slide board is the grid's whole tiles: the layout follows it.
    puzzle->setPuzzleAScambio(false);
    QVERIFY(puzzle->MischiaCaselle());
    // 202 / 4 = 50 and 151 / 3 = 50, so the tiles cover 4 * 50 = 200 by 3 * 50 = 150. The hint is
    // right at once; the widget follows when the layout has run.
    QCOMPARE(puzzle->sizeHint(), QSize(200, 150));
    QTRY_COMPARE(puzzle->size(), QSize(200, 150));
}

void TestGiocoPuzzle::speaksTheDesktopsLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The expected texts are only beginnings, because what follows depends on how the board was
    // shuffled.
    const QString english = QStringLiteral("Puzzle: square 1 of 6, row 1, column 1, ");
    const QString englishDescription = QStringLiteral("A puzzle of 2 rows and 3 columns: slide a tile");
    const QString source = QStringLiteral("Puzzle: casella 1 di 6, riga 1, colonna 1, ");
    const QString sourceDescription = QStringLiteral("Un puzzle di 2 righe e 3 colonne: fai scivolare");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << english << englishDescription;
    QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates) << english
                                      << englishDescription;
    QTest::newRow("it_IT") << QLocale(QStringLiteral("it_IT")) << source << sourceDescription;
    // A language with no translation falls back to the Italian source texts and not to English;
    // the C locale does the same.
    QTest::newRow("no translation") << QLocale(QLocale::Swahili, QLocale::Kenya) << source << sourceDescription;
    QTest::newRow("C") << QLocale::c() << source << sourceDescription;
}

void TestGiocoPuzzle::speaksTheDesktopsLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // setDefault replaces it.
    const QLocale before;
    QLocale::setDefault(locale);
    // A failing QVERIFY or QCOMPARE returns from the function early; the guard still puts the old
    // locale back, so later tests don't run in the wrong language.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

    // The library translates itself: no host installs anything.
    GiocoPuzzle puzzle;
    puzzle.setPicture(immagine(300, 200));
    puzzle.setRighe(2);
    puzzle.setColonne(3);
    // The name speaks of a square only when there is a board, so the shuffle has to come before
    // the texts are read.
    QVERIFY(puzzle.MischiaCaselle());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&puzzle);
    QVERIFY(iface);
    QVERIFY2(iface->text(QAccessible::Name).startsWith(name), qPrintable(iface->text(QAccessible::Name)));
    QVERIFY2(iface->text(QAccessible::Description).startsWith(description),
             qPrintable(iface->text(QAccessible::Description)));
}

// The class has Q_OBJECT and is declared in a .cpp, so its moc output must be included below,
// after the declaration.
QTEST_MAIN(TestGiocoPuzzle)
#include "test_giocopuzzle.moc"
