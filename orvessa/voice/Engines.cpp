// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engines.h"

#include "SpeechDispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace voice {

// Walks the library paths in order and lets the first file whose metadata lists the name decide;
// why stays untouched when an engine is handed back.
std::unique_ptr<SpeechEngine> speechEngine(const QString &name, QString &why)
{
    if (name.isEmpty())
        return std::make_unique<SpeechDispatcher>();
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        const QDir engines(folder + QStringLiteral("/orvessa-speech"));
        for (const QString &file : engines.entryList(QDir::Files)) {
            QPluginLoader loader(engines.filePath(file));
            // Metadata is read without loading the library, so plugins of other names run no code;
            // a file that is no plugin yields an empty list and is skipped.
            const QJsonArray keys = loader.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            if (!keys.contains(name))
                continue;
            // The plugin's root object stays with the program, made on this (the windows')
            // thread, which lasts as long.
            if (const auto *plugin = qobject_cast<SpeechEnginePlugin *>(loader.instance()))
                return plugin->create();
            // Also reached when the library loads but its root object is no SpeechEnginePlugin.
            // Later folders are not tried for the same name.
            why = QStringLiteral("the speech engine \"%1\" could not be loaded: %2").arg(name, loader.errorString());
            return nullptr;
        }
    }
    why = QStringLiteral("there is no speech engine named \"%1\"").arg(name);
    return nullptr;
}

} // namespace voice
