// SPDX-License-Identifier: LGPL-3.0-or-later
// Late-bound: created by class identity, driven by dispatch identifier, events by identifier.
#include <component/Registry.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // An empty folder: the classes of libraries linked in; or a folder of component libraries.
    const component::Registry registry(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    component::BasicSite site(/*userMode=*/true);   // outlives the control
    site.onEvent = [](component::DispId event) { qInfo("event %d", event); };   // 1 move, 2 solved
    QString error;
    component::Control *puzzle = registry.create(
        *component::Guid::parse(u"{91392198-9ADF-11D3-8C57-0000B493DEB7}"), &site, nullptr, &error);
    if (!puzzle)
        qFatal("%s", qPrintable(error));
    puzzle->load(component::PropertyBag{{"righe", 4}, {"colonne", 4}, {"puzzleascambio", true},
                                        {"picture", QImage(argc > 1 ? argv[1] : ":/GiocoPuzzle/toolbox.bmp")}});
    const component::InvokeResult shuffled = puzzle->invoke(0x60030012, component::InvokeKind::Method);
    if (!shuffled.ok())
        qFatal("MischiaCaselle: error %d", int(shuffled.error));
    puzzle->widget()->show();
    const int status = app.exec();
    delete puzzle->widget();
    return status;
}
