// SPDX-License-Identifier: GPL-3.0-or-later
// Creating controls by class identity from the components folder, as the program does,
// and the plain reasons the registry gives when it cannot.

#include <component/Registry.h>

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace component;

namespace {

// The macro has to expand to a string literal, because it is joined to "/components" when
// compiled.
const QString ProgramComponents = QStringLiteral(ORVESSA_PROGRAM_DIR "/components");
const QString FixtureComponents = QStringLiteral(FIXTURE_COMPONENTS_DIR);

// The parse result is dereferenced unchecked, so pass only well-formed literals, braces included.
Guid guid(const char *text) { return *Guid::parse(QString::fromLatin1(text)); }

const Guid GiocoPuzzleClsid = guid("{91392198-9ADF-11D3-8C57-0000B493DEB7}");

// The identifiers the program uses, as the library publishes them.
constexpr DispId Righe = 0x68030005;
constexpr DispId Colonne = 0x68030004;
constexpr DispId PuzzleAScambio = 0x68030000;
constexpr DispId MischiaCaselle = 0x60030012;
constexpr DispId MossaEseguita = 1;
constexpr DispId PuzzleRisolto = 2;

// Every pixel has its own colour: red and green hold x and y modulo 256, and blue tells which
// 256-pixel block they fell in. Pixel (300, 260) gives red 44, green 4, blue 40 + 80 = 120. The
// tests rely on the 358 by 423 size, both for the widget's size and for where clicks land.
QImage mappa()
{
    QImage image(358, 423, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 40 * (x / 256) + 80 * (y / 256)));
    }
    return image;
}

// Sends a left-button release with no press before it. The held buttons are none, as they are once
// the button is up. sendEvent delivers before it returns, so a caller can check the recorded
// events on the next line.
void release(QWidget *widget, QPoint position)
{
    QMouseEvent event(QEvent::MouseButtonRelease, position, widget->mapToGlobal(position), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// Qt Test runs the slots in the order declared here, in one process. The check that nothing is
// loaded comes first, before the tests that create controls from the same library.
class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void readsDescriptionsWithoutLoading();
    void createsPuzzleForTheProgram();
    void deliversEventsByIdentifier();
    void explainsRefusals_data();
    void explainsRefusals();
    void explainsMissingLibrary();
    void listsUnusableFiles();
};

void TestRegistry::readsDescriptionsWithoutLoading()
{
    const Registry registry(ProgramComponents);
    const auto info = registry.find(GiocoPuzzleClsid);
    // Stops the test before info is dereferenced, and shows what the registry reported about the
    // folder.
    QVERIFY2(info, qPrintable(registry.problems().join('\n')));
    QCOMPARE(info->progId, QStringLiteral("Puzzle.GiocoPuzzle"));
    QCOMPARE(info->typeLibrary.name, QStringLiteral("Puzzle"));
    QCOMPARE(QFileInfo(info->libraryPath).fileName(), QStringLiteral("Puzzle.so"));
    // Constructing a QPluginLoader does not load the library, so this check does not disturb what
    // it measures.
    QVERIFY(!QPluginLoader(info->libraryPath).isLoaded());
    QVERIFY(registry.problems().isEmpty());
}

void TestRegistry::createsPuzzleForTheProgram()
{
    const Registry registry(ProgramComponents);
    // Declared before the form, so the site is destroyed after it: the control's widget, a child
    // of the form, goes while its site still exists.
    BasicSite site(true);
    QWidget form;
    QString error;
    Control *control = registry.create(GiocoPuzzleClsid, &site, &form, &error);
    QVERIFY2(control, qPrintable(error));
    QCOMPARE(control->widget()->parentWidget(), &form);
    QCOMPARE(control->widget()->metaObject()->className(), "GiocoPuzzle");

    // The layout's saved properties, in lower case as the form keeps them.
    const PropertyBag saved{{"righe", 4}, {"colonne", 4}, {"spessorelinea", 2}, {"puzzleascambio", true},
                            {"picture", mappa()}};
    QCOMPARE(control->load(saved), ErrorCode::None);
    QVERIFY(site.isModified());   // the picture arrives through its property write
    // Overwrites the 4 rows just loaded; the read further down must return 5, which the saved
    // value could not give.
    QVERIFY(control->invoke(Righe, InvokeKind::Put, {QVariant::fromValue<qint16>(5)}).ok());
    QVERIFY(control->invoke(Colonne, InvokeKind::Put, {QVariant::fromValue<qint16>(4)}).ok());
    // True is written here as the integer -1, whereas the saved properties hold a bool; the
    // property has to accept both.
    QVERIFY(control->invoke(PuzzleAScambio, InvokeKind::Put, {-1}).ok());
    QVERIFY(control->invoke(MischiaCaselle, InvokeKind::Method).ok());
    // The widget has taken the picture's size, whatever the number of rows and columns.
    QCOMPARE(control->widget()->size(), QSize(358, 423));
    QCOMPARE(control->invoke(Righe, InvokeKind::Get).value.toInt(), 5);

    PropertyBag bag;
    QCOMPARE(control->save(bag), ErrorCode::None);
    // The comparison covers order and spelling too: names come back in mixed case although they
    // were loaded in lower case.
    QCOMPARE(bag.keys(), QStringList({"Righe", "Colonne", "SpessoreLinea", "Picture", "PuzzleAScambio"}));
}

void TestRegistry::deliversEventsByIdentifier()
{
    const Registry registry(ProgramComponents);
    BasicSite site(true);
    QList<DispId> events;
    // Captures the list by reference; form is declared after events, so the control's widget is
    // gone before the list is.
    site.onEvent = [&](DispId event) { events.append(event); };
    QWidget form;
    Control *control = registry.create(GiocoPuzzleClsid, &site, &form);
    QVERIFY(control);
    QCOMPARE(control->load({{"Picture", mappa()}, {"Righe", 1}, {"Colonne", 1}, {"PuzzleAScambio", true}}),
             ErrorCode::None);
    QVERIFY(control->invoke(MischiaCaselle, InvokeKind::Method).ok());

    // One tile: selecting it and choosing it again leaves it home, and the puzzle is solved.
    release(control->widget(), QPoint(10, 10));
    QVERIFY(events.isEmpty());
    release(control->widget(), QPoint(10, 10));
    // The whole list is compared, so a move event for a tile that stayed in place would fail here.
    QCOMPARE(events, QList<DispId>({PuzzleRisolto}));

    // Two cells in a row: whichever is empty, the other slides.
    events.clear();
    QVERIFY(control->invoke(PuzzleAScambio, InvokeKind::Put, {false}).ok());
    QVERIFY(control->invoke(Colonne, InvokeKind::Put, {2}).ok());
    QVERIFY(control->invoke(MischiaCaselle, InvokeKind::Method).ok());
    release(control->widget(), QPoint(10, 10));
    // Two columns across 358 pixels are 179 wide each, so x = 10 falls in the first cell and x =
    // 200 in the second.
    release(control->widget(), QPoint(200, 10));
    QVERIFY(!events.isEmpty());
    // Only the first event is fixed. If the first click slides the tile, the second lands on the
    // cell it moved to and may raise more.
    QCOMPARE(events.first(), MossaEseguita);
}

void TestRegistry::explainsRefusals_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("clsid");
    QTest::addColumn<QString>("reason");

    // This class is absent from the folder; the fixture rows below name identities whose refusal
    // comes from the library or its description.
    QTest::newRow("no such class") << ProgramComponents << "{0D000000-0000-0000-0000-000000000000}"
                                   << "No class {0D000000-0000-0000-0000-000000000000} is registered";
    QTest::newRow("description of another class") << FixtureComponents << "{0A000000-0000-0000-0000-000000000002}"
                                                   << "has no property Righe";
    QTest::newRow("class not made") << FixtureComponents << "{0A000000-0000-0000-0000-000000000005}"
                                    << "does not make class Fantasma";
    QTest::newRow("unloadable") << FixtureComponents << "{0B000000-0000-0000-0000-000000000002}"
                                << "cannot be loaded";
    QTest::newRow("no class factory") << FixtureComponents << "{0C000000-0000-0000-0000-000000000002}"
                                      << "does not offer the component class factory";
}

void TestRegistry::explainsRefusals()
{
    QFETCH(QString, folder);
    QFETCH(QString, clsid);
    QFETCH(QString, reason);
    const Registry registry(folder);
    // The folder must read without complaint, so the refusal below comes from create and not from
    // a file rejected earlier.
    QVERIFY2(registry.problems().isEmpty(), qPrintable(registry.problems().join('\n')));
    BasicSite site;
    QWidget form;
    QString error;
    QVERIFY(!registry.create(*Guid::parse(clsid), &site, &form, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // A refused creation must not leave a half-made widget in the form.
    QVERIFY(form.children().isEmpty());
}

void TestRegistry::explainsMissingLibrary()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(ProgramComponents + "/Puzzle.so", folder.filePath("Puzzle.so")));
    const Registry registry(folder.path());
    QVERIFY(registry.find(GiocoPuzzleClsid));
    // Removed only after the registry has read the folder. Removed earlier, the class would be
    // unknown and the refusal would give another reason.
    QVERIFY(QFile::remove(folder.filePath("Puzzle.so")));

    BasicSite site;
    QWidget form;
    QString error;
    QVERIFY(!registry.create(GiocoPuzzleClsid, &site, &form, &error));
    QVERIFY2(error.contains("is missing") && error.contains("Puzzle.so"), qPrintable(error));
}

void TestRegistry::listsUnusableFiles()
{
    QTemporaryDir folder;
    QFile rotto(folder.filePath("Rotto.so"));
    QVERIFY(rotto.open(QIODevice::WriteOnly));
    rotto.write("not a library at all");
    // Closing flushes the text to disk before the registry reads the folder.
    rotto.close();
    QVERIFY(QFile::copy(ProgramComponents + "/Puzzle.so", folder.filePath("Puzzle.so")));

    const Registry registry(folder.path());
    // The unusable file costs one entry in problems and does not keep the sound library beside it
    // from being offered.
    QCOMPARE(registry.classes().size(), 1);
    QCOMPARE(registry.problems().size(), 1);
    QVERIFY2(registry.problems().first().startsWith("Rotto.so: not a component library"),
             qPrintable(registry.problems().first()));
}

QTEST_MAIN(TestRegistry)
#include "test_registry.moc"
