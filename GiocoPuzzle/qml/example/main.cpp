// SPDX-License-Identifier: LGPL-3.0-or-later
// The puzzle in a Qt Quick window: the picture given on the command line, or one drawn here.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace {

// Bands of colour and a few circles: every tile looks different from its neighbours.
QImage disegnata()
{
    QImage image(360, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sfumatura(0, 0, 360, 360);
    sfumatura.setColorAt(0, QColor(0x1e, 0x88, 0xe5));
    sfumatura.setColorAt(0.5, QColor(0xfd, 0xd8, 0x35));
    sfumatura.setColorAt(1, QColor(0xe5, 0x39, 0x35));
    painter.fillRect(image.rect(), sfumatura);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 6; ++i) {
        painter.setBrush(QColor::fromHsv(i * 60, 200, 230));
        painter.drawEllipse(QPoint(40 + i * 56, 60 + (i % 3) * 110), 34, 34);
    }
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    const QImage immagine = argomenti.size() > 1 ? QImage(argomenti[1]) : disegnata();

    QQmlApplicationEngine engine;
    // The module beside the program in the build tree; an installed one is found by Qt.
    engine.addImportPath(QDir(app.applicationDirPath()).filePath(QStringLiteral("../qml")));
    engine.rootContext()->setContextProperty(QStringLiteral("immagine"), immagine.isNull() ? disegnata() : immagine);
    engine.load(QUrl(QStringLiteral("qrc:/esempio/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
