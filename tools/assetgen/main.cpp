// SPDX-License-Identifier: GPL-3.0-or-later
// orvessa-assetgen: draws every picture and synthesises every clip of Orvessa from the map
// data in the source tree, and checks them against the program's region tables.

#include "Assets.h"
#include "LabelRaster.h"
#include "MapData.h"
#include "Report.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using namespace assetgen;

namespace {

// Runs the generator from the command line: load the map, label its pixels, make the assets, then
// write and check them. Writing creates folders as needed and stops at the first file that fails,
// leaving earlier ones in place. The exit code is 0 when the checks hold, 1 when one fails, and 2
// when the map cannot be loaded or a file cannot be written.
bool writeAll(const QString &root, const std::vector<Asset> &files, QTextStream &err)
{
    for (const Asset &asset : files) {
        const QString path = QDir(root).filePath(asset.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(asset.bytes) != asset.bytes.size()) {
            err << "cannot write " << path << ": " << file.errorString() << "\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvessa-assetgen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the pictures and synthesises the clips of Orvessa from data/orvessa-map.json, "
        "and checks them against the program's region tables."));
    parser.addHelpOption();
    const QCommandLineOption source(QStringLiteral("source"), QStringLiteral("Root of the source tree."),
                                    QStringLiteral("folder"), QStringLiteral("."));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Root under which the files are written."),
                                 QStringLiteral("folder"), QStringLiteral("."));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Write nothing; print the check of every region instead."));
    parser.addOptions({source, out, check});
    // Handles --help and unknown options by ending the program itself, so the code below sees only
    // valid arguments.
    parser.process(app);

    QTextStream stdOut(stdout);
    QTextStream stdErr(stderr);
    MapData map;
    QString error;
    if (!loadMap(QDir(parser.value(source)).filePath(QStringLiteral("data/orvessa-map.json")), map, error)) {
        stdErr << error << "\n";
        return 2;
    }
    const LabelRaster raster(map);
    // The pictures are made before the mode is chosen, so --check measures the same assets that a
    // normal run writes.
    const MadeAssets made = makeAssets(map, raster);

    // Returns before anything is written, so --out has no effect here. The full table goes to
    // standard output.
    if (parser.isSet(check))
        return checkAssets(map, raster, made, stdOut, true) ? 0 : 1;
    if (!writeAll(parser.value(out), made.files, stdErr))
        return 2;
    // The check comes after writing, so an exit code of 1 still leaves the new files on disk to
    // look at. Only failing regions and the closing line are printed, on standard error.
    return checkAssets(map, raster, made, stdErr, false) ? 0 : 1;
}
