// SPDX-License-Identifier: LGPL-3.0-or-later
#include "component/Registry.h"

#include "component/ClassFactory.h"
#include "component/Dispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QWidget>

namespace component {

namespace {

// Finds component classes in a folder's plugin libraries and among the plugins linked into the
// program, and makes controls from them by class identifier. The constructor fills the list of
// classes and the list of rejected files once; find, whyNoClass and create only read them. To make
// a control, create looks up the class, obtains its library's factory, and checks the new control
// against the description with Dispatcher::mismatch. A failure at any of these steps gives a null
// pointer and a sentence saying why.
bool isFactory(const QJsonObject &metaData)
{
    return metaData.value(QLatin1String("IID")).toString() == QLatin1String(ClassFactory_iid);
}

// Qt puts the plugin's own JSON in a nested "MetaData" object, beside the "IID" that isFactory
// reads.
QList<ClassInfo> describedIn(const QJsonObject &metaData, QString *error)
{
    return readClassDescriptions(metaData.value(QLatin1String("MetaData")).toObject(), error);
}

// The linked-in library that describes clsid, if any.
const QStaticPlugin *linkedLibrary(const QList<QStaticPlugin> &plugins, const Guid &clsid)
{
    // The result points into the list passed in, so the caller must keep that list alive while
    // using it.
    for (const QStaticPlugin &plugin : plugins) {
        QString ignored;
        if (isFactory(plugin.metaData())) {
            for (const ClassInfo &info : describedIn(plugin.metaData(), &ignored)) {
                if (info.clsid == clsid)
                    return &plugin;
            }
        }
    }
    return nullptr;
}

} // namespace

Registry::Registry(const QString &folder) : m_folder(folder)
{
    if (!folder.isEmpty()) {
        const QDir dir(folder);
        // Sorting by name settles duplicates: if a.so and b.so describe the same class, a.so is
        // scanned first and find returns its entry.
        for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name)) {
            // This looks at the file name alone; scan examines the contents.
            if (QLibrary::isLibrary(file.fileName()))
                scan(file.absoluteFilePath());
        }
    }
    // Libraries linked into the program register their classes in-process, as Qt static
    // plugins; a class the folder also offers is made from the folder's library.
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        QString error;
        if (!isFactory(plugin.metaData()))
            continue;
        for (const ClassInfo &info : describedIn(plugin.metaData(), &error)) {
            // Testing with find also means that, of two linked-in plugins describing one class,
            // the first is kept.
            if (!find(info.clsid))
                m_classes.append(info);   // no library path: it is in the program already
        }
    }
}

// Each file either adds its classes or leaves one line in m_problems, which whyNoClass later
// quotes. A rejected file does not stop the scan of the others.
void Registry::scan(const QString &path)
{
    // metaData() reads the description from the file; the library is not loaded.
    const QPluginLoader loader(path);
    const QJsonObject metaData = loader.metaData();
    const QString name = QFileInfo(path).fileName();
    if (metaData.isEmpty()) {
        m_problems.append(QStringLiteral("%1: not a component library (%2)").arg(name, loader.errorString()));
        return;
    }
    if (!isFactory(metaData)) {
        m_problems.append(QStringLiteral("%1: a plugin of another kind").arg(name));
        return;
    }
    QString error;
    const QList<ClassInfo> described = describedIn(metaData, &error);
    if (described.isEmpty()) {
        m_problems.append(QStringLiteral("%1: unreadable class description: %2").arg(name, error));
        return;
    }
    for (ClassInfo info : described) {
        // A non-empty path tells create to load the class from a file; an empty one means it is
        // linked in.
        info.libraryPath = path;
        m_classes.append(info);
    }
}

// The first match wins, and classes from the folder stand before linked-in ones. The caller gets a
// copy.
std::optional<ClassInfo> Registry::find(const Guid &clsid) const
{
    for (const ClassInfo &info : m_classes) {
        if (info.clsid == clsid)
            return info;
    }
    return std::nullopt;
}

// What the folder held instead of the class asked for, so that a report of the failure says
// what is wrong on the machine: the folder, or each library that was turned away and why.
QString Registry::whyNoClass() const
{
    // The state of the folder is checked now, not as it was at construction, and a fault there
    // hides the reasons gathered by the scan.
    const QFileInfo folder(m_folder);
    if (!folder.exists())
        return QStringLiteral("the folder is missing");
    if (!folder.isDir())
        return QStringLiteral("it is not a folder");
    if (!folder.isReadable())
        return QStringLiteral("the folder cannot be read");
    QStringList reasons = m_problems;
    if (!m_classes.isEmpty()) {
        QStringList offered;
        for (const ClassInfo &info : m_classes)
            offered.append(QStringLiteral("%1 in %2").arg(info.name, QFileInfo(info.libraryPath).fileName()));
        reasons.append(QStringLiteral("only other classes are offered (%1)").arg(offered.join(QStringLiteral(", "))));
    }
    if (reasons.isEmpty())
        return QStringLiteral("it holds no component library");
    // Loader messages may contain line breaks; simplified() turns them into single spaces, so the
    // report stays on one line.
    return reasons.join(QStringLiteral("; ")).simplified();
}

Control *Registry::create(const Guid &clsid, Site *site, QWidget *parent, QString *error) const
{
    // Each refusal goes through here, so a null result comes with a reason whenever the caller
    // passed an error pointer. On success the string is not touched.
    const auto refuse = [error](const QString &reason) -> Control * {
        if (error)
            *error = reason;
        return nullptr;
    };

    const std::optional<ClassInfo> info = find(clsid);
    if (!info)
        return refuse(QStringLiteral("No class %1 is registered in %2: %3.").arg(clsid.toString(), m_folder, whyNoClass()));
    QObject *root = nullptr;
    QString library;
    if (info->libraryPath.isEmpty()) {
        library = QStringLiteral("linked into the program");
        // Held in a local variable because linkedLibrary returns a pointer into it.
        const QList<QStaticPlugin> plugins = QPluginLoader::staticPlugins();
        if (const QStaticPlugin *linked = linkedLibrary(plugins, clsid))
            root = linked->instance();
    } else {
        library = QDir::toNativeSeparators(info->libraryPath);
        // The folder was scanned at construction, so the file may have gone since; testing here
        // gives a clearer message than the loader's.
        if (!QFileInfo::exists(info->libraryPath))
            return refuse(QStringLiteral("The library %1 of class %2 %3 is missing.").arg(library, info->name, clsid.toString()));
        // Destroying a QPluginLoader does not unload its library, so the factory and the control's
        // code stay valid after this block.
        QPluginLoader loader(info->libraryPath);
        root = loader.instance();
        if (!root)
            return refuse(QStringLiteral("The library %1 of class %2 cannot be loaded: %3").arg(library, info->name, loader.errorString()));
    }
    // A null root, as when no linked-in plugin matches, also casts to null and is refused here.
    auto *factory = qobject_cast<ClassFactory *>(root);
    if (!factory)
        return refuse(QStringLiteral("The library %1 does not offer the component class factory.").arg(library));

    Control *control = factory->createControl(*info, site, parent);
    if (!control)
        return refuse(QStringLiteral("The library %1 does not make class %2 %3.").arg(library, info->name, clsid.toString()));
    // The names are checked on the real widget, because the description is separate data that the
    // library's code need not agree with.
    const QString mismatch = Dispatcher::mismatch(*info, *control->widget()->metaObject());
    if (!mismatch.isEmpty()) {
        // The caller receives null and could not free the control, so it is deleted here.
        delete control;
        return refuse(QStringLiteral("The description of class %1 %2 in %3 does not fit the control the library makes: %4.")
                          .arg(info->name, clsid.toString(), library, mismatch));
    }
    return control;
}

} // namespace component
