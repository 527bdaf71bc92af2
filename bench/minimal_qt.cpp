// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: the smallest Qt Widgets program with one window, one label and
// one button, linked with the same Qt modules as Orvessa.
#include <QApplication>
#include <QLabel>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Orvessa")));
    layout->addWidget(new QPushButton(QStringLiteral("Avvio")));
    window.show();
    // Referenced so that the program links the multimedia module as Orvessa does.
    if (argc > 99)
        return int(QMediaDevices::audioOutputs().size());
    return app.exec();
}
