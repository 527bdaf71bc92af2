// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle library missing, unreadable, cut short or describing another class, found so
// when the components folder is read or only when the control is created: each time the
// registry refuses with its reason, leaves nothing behind, and the process goes on creating
// controls from a sound library.

#include <component/Registry.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <elf.h>

using namespace component;

namespace {

const QString ProgramComponents = QStringLiteral(ORVESSA_PROGRAM_DIR "/components");
const QString FixtureComponents = QStringLiteral(FIXTURE_COMPONENTS_DIR);
const QString RealLibrary = ProgramComponents + QStringLiteral("/Puzzle.so");
const Guid GiocoPuzzleClsid = *Guid::parse(u"{91392198-9ADF-11D3-8C57-0000B493DEB7}");
constexpr DispId Righe = 0x68030005;

enum class Fault {
    NoFolder,
    FolderIsAFile,
    FolderUnreadable,
    NoLibrary,
    Empty,
    ElfHeaderOnly,
    HalfOfWhatIsLoaded,
    LastLoadedByteMissing,
    Unreadable,
    AnotherClass,    // a sound library of other classes under the name Puzzle.so
    Unloadable,      // one whose description is sound but which cannot be loaded
};

// The bytes of a library that the loader maps: up to the end of its last loaded segment.
// What follows, debug information and the section table, neither the loader nor the
// metadata reader needs, so a library cut only there still works; a cut must go inside.
qsizetype loadedSize(const QByteArray &library)
{
    Elf64_Ehdr header;
    std::memcpy(&header, library.constData(), sizeof header);
    qsizetype end = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        std::memcpy(&segment, library.constData() + header.e_phoff + i * header.e_phentsize, sizeof segment);
        if (segment.p_type == PT_LOAD)
            end = qMax(end, qsizetype(segment.p_offset + segment.p_filesz));
    }
    return end;
}

// Puts the fault in place at path, the library or the components folder; says whether it
// could be made (permissions do not bind a superuser).
bool makeFault(Fault fault, const QString &path)
{
    const auto write = [&path](const QByteArray &contents) {
        QFile::remove(path);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    };
    const auto copy = [&path](const QString &from) { return QFile::remove(path) && QFile::copy(from, path); };
    const auto real = [] {
        QFile file(RealLibrary);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    switch (fault) {
    case Fault::NoFolder: return true;
    case Fault::FolderIsAFile: return write("components");
    case Fault::FolderUnreadable:
        return QFile::setPermissions(path, {}) && QDir(path).entryList(QDir::Files).isEmpty();
    case Fault::NoLibrary: return QFile::remove(path);
    case Fault::Empty: return write({});
    case Fault::ElfHeaderOnly: return write(real().left(64));
    case Fault::HalfOfWhatIsLoaded: return write(real().left(loadedSize(real()) / 2));
    case Fault::LastLoadedByteMissing: return write(real().left(loadedSize(real()) - 1));
    case Fault::Unreadable: return QFile::setPermissions(path, {}) && !QFile(path).open(QIODevice::ReadOnly);
    case Fault::AnotherClass: return copy(FixtureComponents + "/Impostore.so");
    case Fault::Unloadable: return copy(FixtureComponents + "/Irraggiungibile.so");
    }
    return false;
}

// The process still makes a working control from the program's own library.
void stillWorks()
{
    const Registry registry(ProgramComponents);
    BasicSite site;
    QWidget form;
    Control *control = registry.create(GiocoPuzzleClsid, &site, &form);
    QVERIFY(control);
    QCOMPARE(control->initNew(), ErrorCode::None);
    QCOMPARE(control->invoke(Righe, InvokeKind::Get).value.toInt(), 2);
}

} // namespace

class TestLoadingFaults : public QObject
{
    Q_OBJECT

private slots:
    void faultsFoundOnReading_data();
    void faultsFoundOnReading();
    void faultsFoundOnCreating_data();
    void faultsFoundOnCreating();
};

void TestLoadingFaults::faultsFoundOnReading_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("problem");   // what the registry says of the folder's files
    QTest::addColumn<QString>("why");       // the reason it gives for having no such class

    const QString notALibrary = QStringLiteral("Puzzle.so: not a component library");
    QTest::newRow("no components folder") << Fault::NoFolder << QString() << "the folder is missing";
    QTest::newRow("components is a file") << Fault::FolderIsAFile << QString() << "it is not a folder";
    QTest::newRow("components unreadable") << Fault::FolderUnreadable << QString() << "the folder cannot be read";
    QTest::newRow("Puzzle.so missing") << Fault::NoLibrary << QString() << "it holds no component library";
    QTest::newRow("empty Puzzle.so") << Fault::Empty << notALibrary << notALibrary;
    QTest::newRow("only its ELF header") << Fault::ElfHeaderOnly << notALibrary << notALibrary;
    QTest::newRow("half of what is loaded") << Fault::HalfOfWhatIsLoaded << notALibrary << notALibrary;
    QTest::newRow("last loaded byte missing") << Fault::LastLoadedByteMissing << notALibrary << notALibrary;
    QTest::newRow("Puzzle.so unreadable") << Fault::Unreadable << notALibrary << notALibrary;
    QTest::newRow("Puzzle.so of other classes") << Fault::AnotherClass << QString()
                                                << "only other classes are offered (Impostore in Puzzle.so, ";
}

void TestLoadingFaults::faultsFoundOnReading()
{
    QFETCH(Fault, fault);
    QFETCH(QString, problem);
    QFETCH(QString, why);
    QTemporaryDir program;
    const QString components = program.filePath(QStringLiteral("components"));
    if (fault != Fault::NoFolder && fault != Fault::FolderIsAFile) {
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("components")));
        QVERIFY(QFile::copy(RealLibrary, components + "/Puzzle.so"));
    }
    const bool folderFault = fault == Fault::FolderUnreadable || fault == Fault::FolderIsAFile;
    // Whatever happens, the folder can be cleaned up afterwards.
    const auto readable = qScopeGuard([&] {
        QFile::setPermissions(components, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (!makeFault(fault, folderFault ? components : components + "/Puzzle.so"))
        QSKIP("this fault cannot be made here");

    const Registry registry(components);
    QCOMPARE(registry.problems().size(), problem.isEmpty() ? 0 : 1);
    if (!problem.isEmpty())
        QVERIFY2(registry.problems().first().startsWith(problem), qPrintable(registry.problems().first()));
    QVERIFY(!registry.find(GiocoPuzzleClsid));
    if (fault == Fault::AnotherClass)
        QCOMPARE(registry.classes().first().name, QStringLiteral("Impostore"));

    BasicSite site;
    QWidget form;
    QString error;
    QVERIFY(!registry.create(GiocoPuzzleClsid, &site, &form, &error));
    QVERIFY2(error.startsWith(QStringLiteral("No class {91392198-9ADF-11D3-8C57-0000B493DEB7} is registered in %1: %2")
                                  .arg(components, why)),
             qPrintable(error));
    QVERIFY2(!error.contains(QLatin1Char('\n')), qPrintable(error));   // one line in the log
    QVERIFY(form.children().isEmpty());
    stillWorks();
}

void TestLoadingFaults::faultsFoundOnCreating_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("emptied") << Fault::Empty << "cannot be loaded";
    QTest::newRow("cut in half of what is loaded") << Fault::HalfOfWhatIsLoaded << "cannot be loaded";
    QTest::newRow("last loaded byte cut") << Fault::LastLoadedByteMissing << "cannot be loaded";
    QTest::newRow("made unreadable") << Fault::Unreadable << "cannot be loaded";
    QTest::newRow("replaced by one of other classes") << Fault::AnotherClass << "does not make class GiocoPuzzle";
    QTest::newRow("replaced by an unloadable one") << Fault::Unloadable << "cannot be loaded";
}

void TestLoadingFaults::faultsFoundOnCreating()
{
    // The folder was read while the library was sound; it changed before the control was made.
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    QTemporaryDir components;
    const QString library = components.filePath(QStringLiteral("Puzzle.so"));
    QVERIFY(QFile::copy(RealLibrary, library));
    const Registry registry(components.path());
    QVERIFY(registry.find(GiocoPuzzleClsid));
    if (!makeFault(fault, library))
        QSKIP("this fault cannot be made here");

    BasicSite site;
    QWidget form;
    QString error;
    QVERIFY(!registry.create(GiocoPuzzleClsid, &site, &form, &error));
    QVERIFY2(error.contains(reason) && error.contains(library), qPrintable(error));
    QVERIFY(form.children().isEmpty());
    stillWorks();
}

QTEST_MAIN(TestLoadingFaults)
#include "test_loading_faults.moc"
