// SPDX-License-Identifier: GPL-3.0-or-later
// The component runtime on its own: identities, property bags, conversions, colours,
// late binding through the dispatcher, the generator and the manual timer.

#include <component/ClassInfo.h>
#include <component/Dispatcher.h>
#include <component/ErrorCode.h>
#include <component/Guid.h>
#include <component/OleColour.h>
#include <component/PropertyBag.h>
#include <component/Timer.h>
#include <component/UniformRandom.h>
#include <component/Variant.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QPalette>
#include <QTest>
#include <stdexcept>

using namespace component;

// A small control of its own, to show the dispatcher is not the puzzle's alone.
class Lampada : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint16 Livello READ Livello WRITE setLivello)
    Q_PROPERTY(bool Accesa READ Accesa WRITE setAccesa)
    Q_PROPERTY(QVariant Etichetta READ Etichetta WRITE setEtichetta)

public:
    // Livello has no range check on reading: the setter is the only code that writes the field
    // after its start at 0.
    qint16 Livello() const { return m_livello; }
    // Refuses anything above 100 before it stores, so a failed call leaves the old level in place.
    // There is no lower limit: a negative level is stored as it comes. The parameter is 16 bits
    // wide, so 70000 fails earlier, in the dispatcher's conversion, with error 6, while 101
    // converts well and fails here with error 9.
    void setLivello(qint16 livello)
    {
        if (livello > 100)
            throw Failure(ErrorCode::SubscriptOutOfRange);
        m_livello = livello;
    }
    bool Accesa() const { return m_accesa; }
    // Emits Acceso on every call with true, even when the lamp is already on, and nothing on a
    // call with false. The event test counts on this.
    void setAccesa(bool accesa)
    {
        m_accesa = accesa;
        if (accesa)
            emit Acceso();
    }
    QVariant Etichetta() const { return m_etichetta; }
    // Takes a QVariant, so a value of any type is stored unconverted, unlike Livello and Accesa,
    // which make the dispatcher coerce to a fixed type.
    void setEtichetta(const QVariant &etichetta) { m_etichetta = etichetta; }

    // The sum is formed as int, so two 16-bit arguments cannot overflow it: 32767 + 32767 gives
    // 65534. The result is therefore an int and not a 16-bit value.
    Q_INVOKABLE int Somma(qint16 a, qint16 b) const { return a + b; }
    // Fails on every call, to show that a Failure thrown inside a method comes back from the
    // dispatcher as its code, 11.
    Q_INVOKABLE void Guasta() { throw Failure(ErrorCode::DivisionByZero); }

signals:
    void Acceso();

private:
    qint16 m_livello = 0;
    bool m_accesa = false;
    QVariant m_etichetta;
};

namespace {

// Describes Lampada for the dispatcher; the member names must match the class's properties,
// methods and signal, or the mismatch test fails. Identifiers appear both as hexadecimal text
// ("0x10") and as plain numbers (17, which is 0x11), so both notations get read. The tests below
// use these identifiers as literals, so a change here must be carried over to them.
const char *LampadaJson = R"({
  "typeLibrary": {"name": "Luci", "help": "Luci", "guid": "{11111111-2222-3333-4444-555555555555}",
                  "version": "1.3", "locale": "0x0410"},
  "classes": [{
    "name": "Lampada", "clsid": "{11111111-2222-3333-4444-555555555556}", "progId": "Luci.Lampada",
    "control": true, "statusFlags": "0x20000", "toolboxImage": 101,
    "defaultInterface": {"name": "_Lampada", "iid": "{11111111-2222-3333-4444-555555555557}",
      "flags": ["dual"],
      "members": [
        {"name": "Livello", "dispid": "0x10", "kind": "property", "help": "Quanto luce"},
        {"name": "Accesa", "dispid": 17, "kind": "property"},
        {"name": "Etichetta", "dispid": "0x12", "kind": "property"},
        {"name": "Somma", "dispid": "0x20", "kind": "method"},
        {"name": "Guasta", "dispid": "0x21", "kind": "method"}]},
    "eventInterface": {"name": "__Lampada", "iid": "{11111111-2222-3333-4444-555555555558}",
      "flags": ["dispatch"], "members": [{"name": "Acceso", "dispid": 1}]}
  }]
})";

// Parses the text afresh and returns the description by value, so a test may alter its own without
// touching another's. Tests with a local variable of the same name must write ::lampada() to reach
// this function.
ClassInfo lampada()
{
    QString error;
    const auto classes = readClassDescriptions(QJsonDocument::fromJson(LampadaJson).object(), &error);
    Q_ASSERT(classes.size() == 1);
    return classes.first();
}

// Records what it is told in the order it comes, so that a test can compare whole lists
// afterwards.
class EventSite : public Site
{
public:
    bool userMode() const override { return true; }
    void propertyChanged(const QString &name) override { changed.append(name); }
    void fireEvent(DispId event) override { events.append(event); }

    QStringList changed;
    QList<DispId> events;
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test:
// it supplies the rows with which the slot of the same name is run, once for each row. The class
// has no fields, so tests share no state through it.
class TestComponent : public QObject
{
    Q_OBJECT

private slots:
    void guidRoundTrip_data();
    void guidRoundTrip();
    void guidRejects_data();
    void guidRejects();

    void bagKeysIgnoreCase();
    void bagKeepsOnlyNonDefaults();

    void conversions_data();
    void conversions();

    void oleColours();

    void describesPuzzleLibrary();
    void refusesIncompleteDescription();

    void dispatchesPropertiesAndMethods();
    void dispatchErrors_data();
    void dispatchErrors();
    void failureInsideLeavesStoredValue();
    void relaysEventsByIdentifier();
    void findsMismatchedDescription();

    void guardedTurnsExceptionsIntoCodes();

    void randomDrawsStayInRange();
    void randomReplaysFromSeedSource();

    void manualTimerTicksOnlyWhenEnabled();
};

// The lower-case row shows that parsing accepts either case, while printing gives capitals.
void TestComponent::guidRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("upper") << "{91392198-9ADF-11D3-8C57-0000B493DEB7}" << "{91392198-9ADF-11D3-8C57-0000B493DEB7}";
    QTest::newRow("lower") << "{9139219e-9adf-11d3-8c57-0000b493deb7}" << "{9139219E-9ADF-11D3-8C57-0000B493DEB7}";
    QTest::newRow("null") << "{00000000-0000-0000-0000-000000000000}" << "{00000000-0000-0000-0000-000000000000}";
}

void TestComponent::guidRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    const auto guid = Guid::parse(text);
    QVERIFY(guid);
    QCOMPARE(guid->toString(), formatted);
    // Parses the printed text again and compares the values themselves, which a comparison of
    // texts alone would not cover.
    QCOMPARE(*Guid::parse(guid->toString()), *guid);
}

void TestComponent::guidRejects_data()
{
    // Each row breaks one rule: the braces are missing, the last group has 11 digits instead of
    // 12, a G stands among the hexadecimal digits, or there is no text at all.
    QTest::addColumn<QString>("text");
    QTest::newRow("no braces") << "91392198-9ADF-11D3-8C57-0000B493DEB7";
    QTest::newRow("short") << "{91392198-9ADF-11D3-8C57-0000B493DEB}";
    QTest::newRow("not hex") << "{9139219G-9ADF-11D3-8C57-0000B493DEB7}";
    QTest::newRow("empty") << "";
}

void TestComponent::guidRejects()
{
    QFETCH(QString, text);
    QVERIFY(!Guid::parse(text));
}

void TestComponent::bagKeysIgnoreCase()
{
    const PropertyBag bag{{"righe", 4}, {"PUZZLEASCAMBIO", true}};
    QCOMPARE(bag.read("Righe", 2).toInt(), 4);
    QCOMPARE(bag.read("PuzzleAScambio", false).toBool(), true);
    // A key that the bag does not hold gives the default passed in; without a default, the result
    // is an invalid QVariant.
    QCOMPARE(bag.read("Colonne", 2).toInt(), 2);
    QVERIFY(!bag.read("Picture").isValid());
}

void TestComponent::bagKeepsOnlyNonDefaults()
{
    PropertyBag bag;
    // The third argument is the default: a value equal to it is not stored. Of the five writes
    // here only two leave a key, Colonne (5 against 2) and Picture.
    bag.write("Righe", QVariant::fromValue<qint16>(2), QVariant::fromValue<qint16>(2));
    bag.write("Colonne", 5, 2);
    bag.write("SeLampeggiare", true, true);
    // A null image inside a QVariant is still a valid QVariant, so it differs from the invalid
    // default and the key is kept.
    bag.write("Picture", QImage(), QVariant());
    bag.write("SpessoreLinea", 1, 1);
    QCOMPARE(bag.keys(), QStringList({"Colonne", "Picture"}));

    // A 16-bit 2 is the int default 2; writing a default takes the key away again.
    bag.write("colonne", QVariant::fromValue<qint16>(2), 2);
    QCOMPARE(bag.keys(), QStringList({"Picture"}));
    bag.write("Righe", 7, 2);
    // Here value and default are both invalid, hence equal, and the Picture key goes although it
    // is spelt in another case. Righe stays, as 7 differs from 2.
    bag.write("PICTURE", QVariant(), QVariant());
    QCOMPARE(bag.keys(), QStringList({"Righe"}));
}

// An error of 0 means that the conversion must succeed with the expected value. Otherwise the row
// expects 6 for a number out of range or 13 for a value of the wrong kind, and its expected value
// is not looked at.
void TestComponent::conversions_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("target");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("error");

    // Held as int because the target column is declared as int, and Qt Test requires the data
    // streamed into a row to have the column's type.
    const int s = QMetaType::Short;
    const int b = QMetaType::Bool;
    const int u = QMetaType::UInt;
    // Keeps the 16-bit type: QVariant has no constructor for it, and a plain QVariant(v) would
    // hold an int.
    const auto i16 = [](qint16 v) { return QVariant::fromValue(v); };
    QTest::newRow("int to 16-bit") << QVariant(5) << s << i16(5) << 0;
    // True has all 16 bits set, which reads as -1 in a signed number, not as 1.
    QTest::newRow("True is -1") << QVariant(true) << s << i16(-1) << 0;
    // Halves go to the even neighbour: 2.5 falls to 2 and 3.5 rises to 4. Rounding halves up would
    // give 3 for the first.
    QTest::newRow("2.5 to even") << QVariant(2.5) << s << i16(2) << 0;
    QTest::newRow("3.5 to even") << QVariant(3.5) << s << i16(4) << 0;
    QTest::newRow("32767 fits") << QVariant(32767) << s << i16(32767) << 0;
    QTest::newRow("40000 overflows") << QVariant(40000) << s << QVariant() << 6;
    // One below the smallest 16-bit number, -32768.
    QTest::newRow("-32769 overflows") << QVariant(-32769) << s << QVariant() << 6;
    QTest::newRow("NaN overflows") << QVariant(qQNaN()) << s << QVariant() << 6;
    // QVariant itself would turn the text "5" into a number; coerce must refuse it.
    QTest::newRow("text is no number") << QVariant(QStringLiteral("5")) << s << QVariant() << 13;
    QTest::newRow("picture is no number") << QVariant(QImage(2, 2, QImage::Format_RGB32)) << s << QVariant() << 13;
    QTest::newRow("nothing is no number") << QVariant() << s << QVariant() << 13;
    QTest::newRow("-1 is True") << QVariant(-1) << b << QVariant(true) << 0;
    QTest::newRow("0 is False") << QVariant(0) << b << QVariant(false) << 0;
    QTest::newRow("text is no Boolean") << QVariant(QStringLiteral("True")) << b << QVariant() << 13;
    // The same 32 bits read without a sign: 4294967296 - 2147483630 = 2147483666, which is
    // 0x80000012.
    QTest::newRow("signed colour") << QVariant(-2147483630) << u << QVariant(0x80000012u) << 0;
    QTest::newRow("unsigned colour") << QVariant(0x80000012u) << u << QVariant(0x80000012u) << 0;
    // 1 shifted by 32 needs a 33rd bit. The shift is done in 64 bits so that the test value itself
    // does not overflow.
    QTest::newRow("colour beyond 32 bits") << QVariant(qint64(1) << 32) << u << QVariant() << 6;
}

void TestComponent::conversions()
{
    QFETCH(QVariant, value);
    QFETCH(int, target);
    QFETCH(QVariant, expected);
    QFETCH(int, error);
    QVariant result;
    // A Failure thrown by coerce comes back as its code; the assignment is then never reached, and
    // result stays invalid.
    const ErrorCode code = guarded([&] { result = coerce(value, QMetaType(target)); });
    QCOMPARE(int(code), error);
    if (error == 0) {
        // Checked apart from the value, because QVariant compares numbers of different types by
        // value: an int 5 would pass for a 16-bit 5.
        QCOMPARE(result.metaType().id(), target);
        QCOMPARE(result, expected);
    }
}

void TestComponent::oleColours()
{
    const QPalette palette = QGuiApplication::palette();
    QCOMPARE(resolveOleColour(SystemButtonText), palette.color(QPalette::Active, QPalette::ButtonText));
    QCOMPARE(resolveOleColour(SystemButtonFace), palette.color(QPalette::Active, QPalette::Button));
    // The bytes run 0x00BBGGRR, so FF in the third byte from the right is blue. In the next line,
    // 0x000080FF is red 255, green 128, blue 0.
    QCOMPARE(resolveOleColour(0x00FF0000), QColor(0, 0, 255));
    QCOMPARE(resolveOleColour(0x000080FF), QColor(255, 128, 0));
    // Unknown system numbers paint as button text; other high bytes are ignored.
    QCOMPARE(resolveOleColour(0x800000FF), palette.color(QPalette::Active, QPalette::ButtonText));
    // The high byte 02 lacks the top bit that marks a system colour, so it is dropped and 0x00FF00
    // remains: pure green.
    QCOMPARE(resolveOleColour(0x0200FF00), QColor(0, 255, 0));
}

// Pins the description of the real puzzle control, read from the source tree: names, GUIDs,
// identifiers, flags and help texts. A deliberate change to Puzzle.json has to be repeated here.
void TestComponent::describesPuzzleLibrary()
{
    QFile file(QStringLiteral(ORVESSA_SOURCE_DIR "/GiocoPuzzle/Puzzle.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const auto classes = readClassDescriptions(QJsonDocument::fromJson(file.readAll()).object(), &error);
    QVERIFY2(classes.size() == 1, qPrintable(error));
    const ClassInfo &info = classes.first();
    QCOMPARE(info.typeLibrary.name, QStringLiteral("Puzzle"));
    QCOMPARE(info.typeLibrary.help, QStringLiteral("Puzzle"));
    QCOMPARE(info.typeLibrary.guid.toString(), QStringLiteral("{91392196-9ADF-11D3-8C57-0000B493DEB7}"));
    QCOMPARE(info.typeLibrary.majorVersion, 2);
    QCOMPARE(info.typeLibrary.minorVersion, 0);
    QCOMPARE(info.typeLibrary.locale, 0x0409);
    QCOMPARE(info.name, QStringLiteral("GiocoPuzzle"));
    QCOMPARE(info.clsid.toString(), QStringLiteral("{91392198-9ADF-11D3-8C57-0000B493DEB7}"));
    QCOMPARE(info.progId, QStringLiteral("Puzzle.GiocoPuzzle"));
    QVERIFY(info.isControl);
    QCOMPARE(info.statusFlags, 0x28191u);
    QCOMPARE(info.toolboxImage, 30000);
    QCOMPARE(info.defaultInterface.name, QStringLiteral("_GiocoPuzzle"));
    QCOMPARE(info.defaultInterface.iid.toString(), QStringLiteral("{9139219E-9ADF-11D3-8C57-0000B493DEB7}"));
    QCOMPARE(info.defaultInterface.flags, QStringList({"dual", "hidden"}));
    QCOMPARE(info.eventInterface.name, QStringLiteral("__GiocoPuzzle"));
    QCOMPARE(info.eventInterface.iid.toString(), QStringLiteral("{9139219F-9ADF-11D3-8C57-0000B493DEB7}"));
    QCOMPARE(info.eventInterface.flags, QStringList({"dispatch", "hidden"}));

    struct Expected { const char *name; DispId dispid; MemberKind kind; const char *help; };
    // In the order of info.members, which holds properties, methods and events in one list; the
    // loop compares by position, so reordering members fails too.
    const Expected expected[] = {
        {"Picture", 0x68030006, MemberKind::Property,
         "Restituisce o imposta un elemento grafico da visualizzare in un controllo."},
        {"Righe", 0x68030005, MemberKind::Property, ""},
        {"Colonne", 0x68030004, MemberKind::Property, ""},
        {"ColoreLinea", 0x68030003, MemberKind::Property,
         "Restituisce o imposta il colore di primo piano utilizzato per la visualizzazione di testo e grafica in un oggetto."},
        {"SpessoreLinea", 0x68030002, MemberKind::Property,
         "Restituisce o imposta lo spessore della linea per l'output di metodi grafici."},
        {"SeLampeggiare", 0x68030001, MemberKind::Property, ""},
        {"PuzzleAScambio", 0x68030000, MemberKind::Property, ""},
        {"MischiaCaselle", 0x60030012, MemberKind::Method, ""},
        {"MossaEseguita", 1, MemberKind::Event, ""},
        {"PuzzleRisolto", 2, MemberKind::Event, ""},
    };
    // Must come before the loop: a failed QCOMPARE leaves the function, so the loop never reads
    // past the end of expected.
    QCOMPARE(info.members.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < info.members.size(); ++i) {
        QCOMPARE(info.members[i].name, QLatin1String(expected[i].name));
        QCOMPARE(info.members[i].dispid, expected[i].dispid);
        QCOMPARE(info.members[i].kind, expected[i].kind);
        // The help texts are decoded as UTF-8, so accented letters may be used in them.
        QCOMPARE(info.members[i].help, QString::fromUtf8(expected[i].help));
    }
}

void TestComponent::refusesIncompleteDescription()
{
    QJsonObject description = QJsonDocument::fromJson(LampadaJson).object();
    // Qt's JSON objects are values, so this is a copy; without the insert back into description,
    // the broken GUID would never reach the reader.
    QJsonObject library = description.value("typeLibrary").toObject();
    library.insert("guid", "not a guid");
    description.insert("typeLibrary", library);
    QString error;
    QVERIFY(readClassDescriptions(description, &error).isEmpty());
    // The message has to name the field at fault, not merely report a failure.
    QVERIFY2(error.contains("guid"), qPrintable(error));

    QVERIFY(readClassDescriptions(QJsonObject(), &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestComponent::dispatchesPropertiesAndMethods()
{
    // Object and site are declared before the dispatcher that receives their addresses, so they
    // are destroyed after it.
    Lampada lampada;
    EventSite site;
    const Dispatcher dispatcher(::lampada(), &lampada, &site);

    QVERIFY(dispatcher.invoke(0x10, InvokeKind::Put, {7}).ok());
    QCOMPARE(lampada.Livello(), 7);
    const InvokeResult livello = dispatcher.invoke(0x10, InvokeKind::Get, {});
    QVERIFY(livello.ok());
    // The value was put as an int 7 and comes back as the property's own 16-bit type.
    QCOMPARE(livello.value, QVariant::fromValue<qint16>(7));

    QVERIFY(dispatcher.invoke(0x12, InvokeKind::Put, {QStringLiteral("cucina")}).ok());
    QCOMPARE(dispatcher.invoke(0x12, InvokeKind::Get, {}).value, QVariant(QStringLiteral("cucina")));

    // An int and a double both become 16-bit arguments: 2 + 3.0 gives the int 5.
    const InvokeResult somma = dispatcher.invoke(0x20, InvokeKind::Method, {2, 3.0});
    QVERIFY(somma.ok());
    QCOMPARE(somma.value, QVariant(5));
}

// The codes fall into groups: 438 for an identifier that is unknown or of another kind than the
// call, 450 for a wrong number of arguments, 13 and 6 for an argument that does not convert, 9 and
// 11 for failures thrown by Lampada itself.
void TestComponent::dispatchErrors_data()
{
    QTest::addColumn<DispId>("member");
    QTest::addColumn<InvokeKind>("kind");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<int>("error");

    QTest::newRow("unknown identifier") << DispId(0x99) << InvokeKind::Get << QVariantList() << 438;
    // Identifier 1 is described, but as the event Acceso, which cannot be called from outside.
    QTest::newRow("event identifier") << DispId(1) << InvokeKind::Method << QVariantList() << 438;
    QTest::newRow("property called") << DispId(0x10) << InvokeKind::Method << QVariantList() << 438;
    QTest::newRow("method read") << DispId(0x20) << InvokeKind::Get << QVariantList() << 438;
    QTest::newRow("put without value") << DispId(0x10) << InvokeKind::Put << QVariantList() << 450;
    QTest::newRow("put two values") << DispId(0x10) << InvokeKind::Put << QVariantList({1, 2}) << 450;
    QTest::newRow("get with argument") << DispId(0x10) << InvokeKind::Get << QVariantList({1}) << 450;
    QTest::newRow("method short of arguments") << DispId(0x20) << InvokeKind::Method << QVariantList({1}) << 450;
    QTest::newRow("text for a number") << DispId(0x10) << InvokeKind::Put << QVariantList({"sette"}) << 13;
    QTest::newRow("picture for a Boolean") << DispId(0x11) << InvokeKind::Put
                                           << QVariantList({QImage(1, 1, QImage::Format_RGB32)}) << 13;
    QTest::newRow("number too large") << DispId(0x10) << InvokeKind::Put << QVariantList({70000}) << 6;
    // 101 fits in 16 bits, so it passes the conversion and is refused only by setLivello.
    QTest::newRow("failure in a setter") << DispId(0x10) << InvokeKind::Put << QVariantList({101}) << 9;
    QTest::newRow("failure in a method") << DispId(0x21) << InvokeKind::Method << QVariantList() << 11;
}

void TestComponent::dispatchErrors()
{
    QFETCH(DispId, member);
    QFETCH(InvokeKind, kind);
    QFETCH(QVariantList, args);
    QFETCH(int, error);
    Lampada lampada;
    // No site is given: calls and their errors work without one.
    const Dispatcher dispatcher(::lampada(), &lampada, nullptr);
    const InvokeResult result = dispatcher.invoke(member, kind, args);
    QCOMPARE(int(result.error), error);
    // A failed call must carry no value, whichever stage refused it.
    QVERIFY(!result.value.isValid());
}

void TestComponent::failureInsideLeavesStoredValue()
{
    Lampada lampada;
    const Dispatcher dispatcher(::lampada(), &lampada, nullptr);
    QVERIFY(dispatcher.invoke(0x10, InvokeKind::Put, {40}).ok());
    // 200 converts but is above the limit of 100; the setter throws before it stores, so the read
    // that follows still finds 40.
    QCOMPARE(int(dispatcher.invoke(0x10, InvokeKind::Put, {200}).error), 9);
    QCOMPARE(dispatcher.invoke(0x10, InvokeKind::Get, {}).value.toInt(), 40);
}

void TestComponent::relaysEventsByIdentifier()
{
    Lampada lampada;
    EventSite site;
    const Dispatcher dispatcher(::lampada(), &lampada, &site);
    QVERIFY(dispatcher.invoke(17, InvokeKind::Put, {true}).ok());
    QVERIFY(dispatcher.invoke(17, InvokeKind::Put, {false}).ok());
    // Changes the object directly, past the dispatcher: the event must reach the site all the
    // same. With the first put, that makes two events; switching off sends none.
    lampada.setAccesa(true);
    QCOMPARE(site.events, QList<DispId>({1, 1}));
}

void TestComponent::findsMismatchedDescription()
{
    // An empty text means that each described member was found. The check works on the meta-object
    // alone and needs no instance.
    QCOMPARE(Dispatcher::mismatch(lampada(), Lampada::staticMetaObject), QString());
    // A plain QObject has none of the described members, and the text must name Livello, the first
    // of them.
    const QString text = Dispatcher::mismatch(lampada(), QObject::staticMetaObject);
    QVERIFY2(text.contains("Livello"), qPrintable(text));

    ClassInfo withoutEvent = lampada();
    // Adds an event for which Lampada has no signal, to show that events are checked as well as
    // properties and methods.
    withoutEvent.members.append({QStringLiteral("Spento"), 2, MemberKind::Event, {}});
    QVERIFY(Dispatcher::mismatch(withoutEvent, Lampada::staticMetaObject).contains("Spento"));
}

void TestComponent::guardedTurnsExceptionsIntoCodes()
{
    QCOMPARE(guarded([] {}), ErrorCode::None);
    QCOMPARE(guarded([] { throw Failure(ErrorCode::ObjectNotSet); }), ErrorCode::ObjectNotSet);
    // bad_alloc is itself a std::exception, so guarded has to tell it apart from the general case,
    // which the next line expects as InternalError.
    QCOMPARE(guarded([] { throw std::bad_alloc(); }), ErrorCode::OutOfMemory);
    QCOMPARE(guarded([] { throw std::runtime_error("unexpected"); }), ErrorCode::InternalError);
    QCOMPARE(describe(ErrorCode::DivisionByZero), QStringLiteral("division by zero"));
}

void TestComponent::randomDrawsStayInRange()
{
    UniformRandom random;
    // The fixed seed makes each run draw the same numbers, so the limits on the counts below
    // cannot fail by chance now and then.
    random.seed(7);
    int counts[5] = {};
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        // 1 itself is excluded. Rounding to float could produce it, and scaling such a draw to a
        // range would give an index one past the end.
        QVERIFY(r >= 0.0f && r < 1.0f);
        const int k = random.below(5);
        QVERIFY(k >= 0 && k < 5);
        ++counts[k];
    }
    // 100000 draws over 5 values give about 20000 each; the limits allow 1000 either way, nearly
    // eight standard deviations (about 126).
    for (int count : counts)
        QVERIFY(count > 19000 && count < 21000);
}

void TestComponent::randomReplaysFromSeedSource()
{
    UniformRandom first;
    UniformRandom second;
    first.setSeedSource([] { return quint64(99); });
    second.setSeedSource([] { return quint64(99); });
    first.reseed();
    // Moves second one draw ahead, so that equal sequences afterwards prove that reseeding starts
    // again from the seed and does not carry on from the old state.
    second.next();
    second.reseed();
    for (int i = 0; i < 10; ++i)
        QCOMPARE(first.next(), second.next());

    // Back on the clock, two reseeds a moment apart give other sequences.
    first.setSeedSource({});
    first.reseed();
    QList<float> a;
    for (int i = 0; i < 4; ++i)
        a.append(first.next());
    // The seed source of second is still the one set above, so b begins the sequence of seed 99
    // again and is compared with one seeded from the clock.
    second.reseed();
    QList<float> b;
    for (int i = 0; i < 4; ++i)
        b.append(second.next());
    QVERIFY(a != b);
}

void TestComponent::manualTimerTicksOnlyWhenEnabled()
{
    ManualTimer timer;
    int ticks = 0;
    timer.onTick = [&] { ++ticks; };
    timer.setInterval(200);
    // A tick while disabled returns false, does not call onTick and adds no time.
    QVERIFY(!timer.tick());
    timer.setEnabled(true);
    QVERIFY(timer.tick());
    QVERIFY(timer.tick());
    timer.setEnabled(false);
    QVERIFY(!timer.tick());
    QCOMPARE(ticks, 2);
    // Only the two accepted ticks count: 2 × 200 = 400. The refused ones before and after leave
    // the time alone.
    QCOMPARE(timer.elapsed(), qint64(400));
}

// Supplies main() with an application object, which the palette in oleColours needs. The include
// after it brings in the moc code for the Q_OBJECT classes defined in this source file.
QTEST_MAIN(TestComponent)
#include "test_component.moc"
