// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop sees of Orvessa once installed: the menu entry and the software-centre
// page pass the freedesktop and AppStream validators and name only icons and screenshots
// that exist, at the sizes their folders claim; an installation under any prefix has the
// program folder whole and a relative link in the bin folder that leads to the program.
// The Debian packages of the puzzle's library are named after the library's soname.

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

namespace {

const QString AppId = QStringLiteral(ORVESSA_APP_ID);
const QString Packaging = QStringLiteral(ORVESSA_SOURCE_DIR "/packaging");
const QString DesktopEntry = Packaging + QStringLiteral("/" ORVESSA_APP_ID ".desktop");
const QString Debian = QStringLiteral(ORVESSA_SOURCE_DIR "/debian");

struct Run
{
    int status = -1;
    QString output;   // standard output and error together
};

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(300000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestPackaging : public QObject
{
    Q_OBJECT

private slots:
    void validatorsAccept_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("package");   // the Debian package that brings it

        // Hints are suggestions, not faults: the one it gives says that KidsGame is usually
        // given with Game, which would list the program under the games as well.
        QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{"--no-hints", DesktopEntry}
                                       << "desktop-file-utils";
        QTest::newRow("metainfo") << "appstreamcli"
                                  << QStringList{"validate", "--no-net", "--no-color", QStringLiteral(ORVESSA_METAINFO)}
                                  << "appstream";
    }

    void validatorsAccept()
    {
        QFETCH(QString, validator);
        QFETCH(QStringList, arguments);
        QFETCH(QString, package);
        if (QStandardPaths::findExecutable(validator).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (Debian package %2; scripts/setup.sh installs it)")
                                 .arg(validator, package)));
        const Run result = run(validator, arguments);
        QVERIFY2(result.status == 0, qPrintable(result.output));
        if (validator == QLatin1String("desktop-file-validate")) {
            QVERIFY2(result.output.isEmpty(), qPrintable(result.output));
        } else {
            // No error and no warning; notes for information only may remain.
            static const QRegularExpression fault(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
            QVERIFY2(!result.output.contains(fault), qPrintable(result.output));
        }
    }

    // The entry and the page name the same program, icon and version, and every icon and
    // screenshot they name is there, each icon at the size of its folder.
    void entryPageIconsAndScreenshotsAgree()
    {
        QSettings entry(DesktopEntry, QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), AppId);
        QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("orvessa"));
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(), QStringLiteral("orvessa"));

        const QString page = readAll(QStringLiteral(ORVESSA_METAINFO));
        QVERIFY(page.contains(QStringLiteral("<id>%1</id>").arg(AppId)));
        QVERIFY(page.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(AppId)));
        QVERIFY(page.contains(QStringLiteral("<release version=\"" ORVESSA_VERSION "\"")));

        static const QRegularExpression image(QStringLiteral("<image type=\"source\">[^<]*/([^/<]+)</image>"));
        int screenshots = 0;
        for (const QRegularExpressionMatch &match : image.globalMatch(page)) {
            const QImage shot(Packaging + QStringLiteral("/screenshots/") + match.captured(1));
            QVERIFY2(!shot.isNull(), qPrintable(match.captured(1)));
            QCOMPARE(shot.size(), QSize(800, 600));
            ++screenshots;
        }
        QCOMPARE(screenshots, 6);

        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage icon(Packaging + QStringLiteral("/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId));
            QCOMPARE(icon.size(), QSize(size, size));
        }
        QVERIFY(readAll(Packaging + QStringLiteral("/icons/hicolor/scalable/apps/%1.svg").arg(AppId)).contains("<svg"));
    }

    // Installed under a prefix with DESTDIR, as a package build installs: exactly the program
    // folder, the link, and the desktop's files; nothing of the tests, benchmarks or tools.
    void installationHasTheProgramFolderAndNothingElse()
    {
        QTemporaryDir destination;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), destination.path());
        const Run install = run(QStringLiteral(ORVESSA_CMAKE),
                                {"--install", ORVESSA_BUILD_DIR, "--prefix", "/opt/orvessa-test"}, environment);
        QVERIFY2(install.status == 0, qPrintable(install.output));

        const QString prefix = destination.path() + QStringLiteral("/opt/orvessa-test/");
        const QString folder = QStringLiteral(ORVESSA_INSTALL_DIR "/");
        const QString data = QStringLiteral(ORVESSA_INSTALL_DATADIR "/");
        QStringList expected = {
            QStringLiteral(ORVESSA_INSTALL_BINDIR "/orvessa"),
            folder + "orvessa",
            folder + "components/Puzzle.so",
            data + "applications/" + AppId + ".desktop",
            data + "metainfo/" + AppId + ".metainfo.xml",
            data + "icons/hicolor/scalable/apps/" + AppId + ".svg",
            QStringLiteral(ORVESSA_INSTALL_MANDIR "/man1/orvessa.1"),
            folder + "translations/orvessa_en.qm",
        };
        for (const char *clip : {"si1", "si2", "si3", "si4", "no"})
            expected << folder + "suoni/" + clip + ".wav";
        for (const QFileInfo &picture : QDir(QStringLiteral(ORVESSA_SOURCE_DIR "/assets")).entryInfoList({"*.gif"}))
            expected << folder + picture.fileName();
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            expected << data + QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
        // The region pictures come with their 2x and 3x companions.
        QCOMPARE(expected.size(), 8 + 5 + 20 * 3 + 8);

        QStringList installed;
        QDirIterator files(prefix, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            installed << files.next().mid(prefix.size());
        installed.sort();
        expected.sort();
        QCOMPARE(installed, expected);

        const QFileInfo link(prefix + QStringLiteral(ORVESSA_INSTALL_BINDIR "/orvessa"));
        QVERIFY(link.isSymLink());
        const std::filesystem::path target = std::filesystem::read_symlink(link.filePath().toStdString());
        QVERIFY2(target.is_relative(), target.c_str());
        QCOMPARE(link.canonicalFilePath(), QFileInfo(prefix + folder + "orvessa").canonicalFilePath());
    }

    // Debian names a shared library's package after its soname, and its symbols file and
    // the development package name that package: a new soname left under the old names
    // would put two incompatible libraries in one package and break the programs built
    // against the first.
    void libraryPackageFollowsTheSoname()
    {
        const QString package = QStringLiteral("liborvessapuzzle" ORVESSA_PUZZLE_SOVERSION);
        const QString control = readAll(Debian + QStringLiteral("/control"));
        QVERIFY(!control.isEmpty());
        QVERIFY2(control.contains(QRegularExpression(QStringLiteral("^Package: %1$").arg(package),
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(package));
        QVERIFY2(control.contains(QStringLiteral("Depends: %1 (= ${binary:Version})").arg(package)),
                 "the development package does not depend on this very library");
        QVERIFY(QFileInfo::exists(Debian + QStringLiteral("/%1.install").arg(package)));

        const QString symbols = readAll(Debian + QStringLiteral("/%1.symbols").arg(package));
        const QString header = QStringLiteral(ORVESSA_PUZZLE_SONAME " %1 #MINVER#").arg(package);
        QVERIFY2(symbols.contains(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(header)),
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(symbols.left(200)));
    }
};

QTEST_GUILESS_MAIN(TestPackaging)
#include "test_packaging.moc"
