// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modulo1.h"
#include "RegionTables.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <numeric>

using namespace Modulo1;

namespace {

// Everything the catalogue holds, all 31 slots, to compare one state with another.
struct Snapshot
{
    // Indexed by slot, as the catalogue's own arrays are.
    QStringList names, capitals;
    // Row after row, three values a slot: column c of slot i is at 3 * i + c, so slot 3, column 1
    // is at 10.
    QList<qint16> points;

    // Copies the values, so filling the catalogue again later does not change a snapshot already
    // taken.
    static Snapshot take()
    {
        Snapshot s;
        for (int i = 0; i < 31; ++i) {
            s.names.append(Regioni[i]);
            s.capitals.append(Capoluoghi[i]);
            for (int column = 0; column < 3; ++column)
                s.points.append(PuntiRegione[i][column]);
        }
        return s;
    }
    // Compares all three lists, so a single differing name or coordinate in any slot makes two
    // states unequal.
    bool operator==(const Snapshot &) const = default;
};

// The vertical centre, in twips, of each region's place of one kind on the map.
using Centres = std::array<double, regions::Count>;

// Takes the array by reference with its size, so a table of another length does not compile. The
// squares share one side length, hence the same half side added to each top.
Centres squareCentres(const regions::TwipsPoint (&squares)[regions::Count])
{
    Centres centres{};
    for (int k = 0; k < regions::Count; ++k)
        centres[size_t(k)] = squares[k].top + regions::ButtonSizeTwips / 2.0;
    return centres;
}

// Drop zones differ in height, so each one's own half is added.
Centres zoneCentres()
{
    Centres centres{};
    for (int k = 0; k < regions::Count; ++k)
        centres[size_t(k)] = regions::DropZones[k].top + regions::DropZones[k].height / 2.0;
    return centres;
}

// Keeps the catalogue's order and may return an empty list; a region whose part is none of those
// asked for appears in no list.
QList<double> centresOf(const Centres &centres, regions::MapPart part)
{
    QList<double> in;
    for (int k = 0; k < regions::Count; ++k)
        if (regions::PartOf[k] == part)
            in.append(centres[size_t(k)]);
    return in;
}

// Needs a list that is not empty, or it divides by zero. The start value 0.0 makes the sum a
// double; a plain 0 would cut each step to a whole number.
double mean(const QList<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

} // namespace

// The catalogue is a set of global arrays that InizializzaRegioni fills and all tests share. Each
// test that needs it filled calls that function itself, so none depends on another having run
// before.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // The catalogue as the program starts, before any test function has filled it: taken
    // here because initTestCase runs first however the functions are chosen or ordered.
    void initTestCase() { m_atStart = Snapshot::take(); }

    // Looks at the snapshot, not at the live arrays, which another test may have filled by now.
    void isEmptyUntilFirstFilled()
    {
        for (int i = 0; i < 31; ++i) {
            QVERIFY(m_atStart.names[i].isEmpty());
            QVERIFY(m_atStart.capitals[i].isEmpty());
            QCOMPARE(m_atStart.points[3 * i + 1], qint16(0));
            QCOMPARE(m_atStart.points[3 * i + 2], qint16(0));
        }
    }

    void holdsTheTwentyRegionsInOrder_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        const struct
        {
            const char *name, *capital;
            int x, y;
        } rows[] = {
            {"Abruzzo", "L'Aquila", 200, 200},
            {"Basilicata", "Potenza", 269, 245},
            {"Calabria", "Catanzaro", 300, 304},
            {"Campania", "Napoli", 218, 235},
            {"Emilia Romagna", "Bologna", 100, 100},
            {"Friuli Venezia Giulia", "Trieste", 198, 29},
            {"Lazio", "Roma", 170, 200},
            {"Liguria", "Genova", 50, 110},
            {"Lombardia", "Milano", 100, 50},
            {"Marche", "Ancona", 200, 170},
            {"Molise", "Campobasso", 218, 225},
            {"Piemonte", "Torino", 50, 100},
            {"Puglia", "Bari", 301, 255}, // on our map (300, 255) lies on the outline
            {"Sardegna", "Cagliari", 51, 255},
            {"Sicilia", "Palermo", 200, 372},
            {"Toscana", "Firenze", 100, 120},
            {"Trentino Alto Adige", "Trento", 125, 29},
            {"Umbria", "Perugia", 170, 170},
            {"Valle d'Aosta", "Aosta", 30, 50},
            {"Veneto", "Venezia", 154, 29},
        };
        // Counts along with the rows, so their order in the table is the order demanded of the
        // catalogue, Abruzzo at 0 to Veneto at 19.
        int index = 0;
        for (const auto &row : rows) {
            QTest::newRow(row.name) << index << QString::fromLatin1(row.name)
                                    << QString::fromLatin1(row.capital) << row.x << row.y;
            ++index;
        }
    }
    void holdsTheTwentyRegionsInOrder()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, capital);
        QFETCH(int, x);
        QFETCH(int, y);
        // Called for each row, because a single row can be run alone.
        InizializzaRegioni();
        QCOMPARE(Regioni[index], name);
        QCOMPARE(Capoluoghi[index], capital);
        QCOMPARE(int(PuntiRegione[index][1]), x);
        QCOMPARE(int(PuntiRegione[index][2]), y);
    }

    void fillingTwiceIsFillingOnce()
    {
        InizializzaRegioni();
        const Snapshot once = Snapshot::take();
        InizializzaRegioni();
        QVERIFY(Snapshot::take() == once);

        // Whatever a row held before is overwritten.
        Regioni[3] = QStringLiteral("x");
        // Slot 3 is spoiled in its name, its capital and both coordinates, the last with the
        // largest qint16. Column 0 is left out; the next test checks that it stays 0.
        Capoluoghi[3].clear();
        PuntiRegione[3][1] = -1;
        PuntiRegione[3][2] = 32767;
        InizializzaRegioni();
        QVERIFY(Snapshot::take() == once);
    }

    void leavesTheSpareSlotsAndColumnZeroAlone()
    {
        InizializzaRegioni();
        // Slots 20 to 30 lie beyond the twenty regions and must stay as they were at the start.
        for (int i = 20; i < 31; ++i) {
            QVERIFY(Regioni[i].isEmpty());
            QVERIFY(Capoluoghi[i].isEmpty());
            QCOMPARE(PuntiRegione[i][1], qint16(0));
            QCOMPARE(PuntiRegione[i][2], qint16(0));
        }
        // Column 0 is checked in all 31 slots, the filled ones included.
        for (int i = 0; i < 31; ++i)
            QCOMPARE(PuntiRegione[i][0], qint16(0));
    }

    // The names are also file names of the region pictures, so every character counts.
    void namesArePlainTextReadyForFileNames()
    {
        InizializzaRegioni();
        QCOMPARE(Regioni[18] + QStringLiteral(".gif"), QStringLiteral("Valle d'Aosta.gif"));
        QCOMPARE(Regioni[4] + QStringLiteral(".gif"), QStringLiteral("Emilia Romagna.gif"));
        // Position 7 counts from 0 over "Valle d", so the apostrophe itself is tested, not only
        // the text as a whole.
        QCOMPARE(Regioni[18].at(7), QChar(u'\''));
        QCOMPARE(Capoluoghi[0].at(1), QChar(u'\''));
        for (int i = 0; i < 20; ++i) {
            for (const QString &text : {Regioni[i], Capoluoghi[i]}) {
                // Rules out the typographic apostrophe and the hyphen, as in "Emilia-Romagna",
                // which would give another file name.
                QVERIFY2(!text.contains(u'\u2019') && !text.contains(u'-'), qPrintable(text));
                QVERIFY2(!text.contains(QStringLiteral("  ")) && text == text.trimmed(), qPrintable(text));
                for (const QChar c : text)
                    QVERIFY2(c.unicode() < 128, qPrintable(text));
            }
        }
    }

    // The parts of the map a lesson plays follow the map itself, by every kind of place the
    // exercises show: each region of the north above each of the south and islands, the
    // centre between them on average; and every region in exactly one part.
    void partsOfTheMapFollowTheMap_data()
    {
        QTest::addColumn<QList<double>>("north");
        QTest::addColumn<QList<double>>("centre");
        QTest::addColumn<QList<double>>("south");
        const struct
        {
            const char *places;
            Centres centres;
        } kinds[] = {
            {"region squares", squareCentres(regions::RegionButtons)},
            {"capital squares", squareCentres(regions::CapitalButtons)},
            {"drop places", zoneCentres()},
        };
        // One row for each kind of place, so a table that puts a region in the wrong spot is named
        // in the failure.
        for (const auto &kind : kinds)
            QTest::newRow(kind.places) << centresOf(kind.centres, regions::MapPart::North)
                                       << centresOf(kind.centres, regions::MapPart::Centre)
                                       << centresOf(kind.centres, regions::MapPart::South);
    }
    void partsOfTheMapFollowTheMap()
    {
        QFETCH(QList<double>, north);
        QFETCH(QList<double>, centre);
        QFETCH(QList<double>, south);
        // Each region has one entry in PartOf, so a sum of 20 means that none has a value outside
        // the three parts.
        QCOMPARE(north.size() + centre.size() + south.size(), regions::Count);
        // Must come before the lines below, which dereference max_element and min_element and
        // divide by the size.
        QVERIFY(!north.isEmpty() && !centre.isEmpty() && !south.isEmpty());
        // Tops grow downwards, so smaller means further north. The lowest of the north against the
        // highest of the south covers every pair at once.
        QVERIFY2(*std::max_element(north.begin(), north.end()) < *std::min_element(south.begin(), south.end()),
                 "a region of the north lies below one of the south");
        // Only the averages are compared, as single regions of the centre may overlap the north or
        // south in height.
        QVERIFY(mean(north) < mean(centre));
        QVERIFY(mean(centre) < mean(south));
        // Only the number of centres matters here, so any of the three kinds would serve.
        for (regions::MapPart part : {regions::MapPart::North, regions::MapPart::Centre, regions::MapPart::South})
            QCOMPARE(regions::regionsIn(part), int(centresOf(zoneCentres(), part).size()));
    }

private:
    Snapshot m_atStart;
};

// No application object is created: the tests read only plain arrays and tables.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
