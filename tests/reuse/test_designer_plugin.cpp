// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle in Qt Designer: the plugin as Designer's plugin manager loads it, and a form in
// Designer's own form editor with the control in design mode, edited, saved and loaded again.

#include "PuzzleTestSupport.h"

#include <QDesignerComponents>
#include <QDesignerCustomWidgetInterface>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerPropertySheetExtension>
#include <QDesignerWidgetDataBaseInterface>
#include <QDir>
#include <QExtensionManager>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QString PluginFile = QStringLiteral(ORVESSA_PLUGINS_DIR "/designer/libGiocoPuzzleDesigner.so");

// A form with the puzzle whose properties have been edited.
QString formWith(const QString &picture)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>600</width><height>600</height></rect></property>
  <widget class="GiocoPuzzle" name="giocoPuzzle">
   <property name="Picture"><pixmap>%1</pixmap></property>
   <property name="Righe"><number>3</number></property>
   <property name="Colonne"><number>4</number></property>
   <property name="ColoreLinea"><color><red>255</red><green>0</green><blue>0</blue></color></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget><class>GiocoPuzzle</class><extends>QWidget</extends><header>GiocoPuzzle.h</header></customwidget>
 </customwidgets>
</ui>
)").arg(picture);
}

// The text of the first picture property of a saved form: the file Designer wrote for it.
QString pictureIn(const QString &form)
{
    QXmlStreamReader xml(form);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("pixmap"))
            return xml.readElementText();
    }
    return {};
}

// The picture cut into its grid in solved order, as the design-mode preview shows it.
bool mostraAnteprima(const GiocoPuzzle *puzzle, const QImage &picture)
{
    const Tavola &t = puzzle->tavola();
    for (qint16 r = 1; r <= puzzle->Righe(); ++r) {
        for (qint16 c = 1; c <= puzzle->Colonne(); ++c) {
            if (!puzzletest::mostra(puzzle->superficie(), picture, t, {r, c}, {r, c}))
                return false;
        }
    }
    return puzzle->size() == QSize(t.larghezzaCasella() * puzzle->Colonne(), t.altezzaCasella() * puzzle->Righe());
}

} // namespace

class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadsAsDesignersPluginManagerLoadsIt();
    void createsAPlayingControlOutsideAForm();
    void designModeOnAForm();
    void propertyEditorEditsThePublishedProperties_data();
    void propertyEditorEditsThePublishedProperties();
    void savedFormLoadsIdentically();

private:
    GiocoPuzzle *puzzleOf(QDesignerFormWindowInterface *form) const
    {
        return form->mainContainer() ? form->mainContainer()->findChild<GiocoPuzzle *>() : nullptr;
    }
    QDesignerPropertySheetExtension *sheetOf(QObject *object) const
    {
        return qt_extension<QDesignerPropertySheetExtension *>(m_core->extensionManager(), object);
    }
    QDesignerFormWindowInterface *newForm(const QString &contents)
    {
        QDesignerFormWindowInterface *form = m_core->formWindowManager()->createFormWindow();
        form->setContents(contents);
        form->setDirty(false);
        return form;
    }

    QTemporaryDir m_dir;
    QString m_pictureFile;
    QImage m_picture;
    QDesignerFormEditorInterface *m_core = nullptr;
};

void TestDesignerPlugin::initTestCase()
{
    QVERIFY(QFile::exists(PluginFile));
    m_picture = puzzletest::immagine(200, 150);
    m_pictureFile = m_dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(m_picture.save(m_pictureFile));
    // Designer finds custom widgets in designer/ under each plugin path.
    QCoreApplication::addLibraryPath(QStringLiteral(ORVESSA_PLUGINS_DIR));
    QDesignerComponents::initializeResources();
    m_core = QDesignerComponents::createFormEditor(this);
    QDesignerComponents::initializePlugins(m_core);
    new QDesignerIntegration(m_core, this);   // the form windows ask it what they may do
}

void TestDesignerPlugin::cleanupTestCase()
{
    const auto forms = m_core->formWindowManager();
    while (forms->formWindowCount() > 0)
        delete forms->formWindow(0);
}

void TestDesignerPlugin::loadsAsDesignersPluginManagerLoadsIt()
{
    QPluginLoader loader(PluginFile);
    QCOMPARE(loader.metaData().value(QLatin1String("IID")).toString(),
             QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
    auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    QCOMPARE(plugin->name(), QStringLiteral("GiocoPuzzle"));
    QCOMPARE(plugin->group(), QStringLiteral("Puzzle"));
    QCOMPARE(plugin->includeFile(), QStringLiteral("GiocoPuzzle.h"));
    QVERIFY(!plugin->isContainer());
    const QImage toolbox(QStringLiteral(":/GiocoPuzzle/toolbox.bmp"));
    QVERIFY(!toolbox.isNull());
    QCOMPARE(plugin->icon().pixmap(toolbox.size()).toImage().convertToFormat(QImage::Format_RGB32),
             toolbox.convertToFormat(QImage::Format_RGB32));

    // The XML Designer puts on a form when the control is dropped.
    QXmlStreamReader xml(plugin->domXml());
    QString widgetClass;
    QString header;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("widget") && widgetClass.isEmpty())
            widgetClass = xml.attributes().value(QLatin1String("class")).toString();
        else if (xml.name() == QLatin1String("header"))
            header = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(widgetClass, QStringLiteral("GiocoPuzzle"));
    QCOMPARE(header, QStringLiteral("GiocoPuzzle.h"));

    // Designer's widget database knows the class under the library's group.
    const QDesignerWidgetDataBaseInterface *classes = m_core->widgetDataBase();
    const int index = classes->indexOfClassName(QStringLiteral("GiocoPuzzle"));
    QVERIFY(index >= 0);
    QCOMPARE(classes->item(index)->group(), QStringLiteral("Puzzle"));
    QVERIFY(classes->item(index)->isCustom());
}

void TestDesignerPlugin::createsAPlayingControlOutsideAForm()
{
    // In a program (QUiLoader) or Designer's preview, no form is designed: user mode.
    QPluginLoader loader(PluginFile);
    auto *plugin = qobject_cast<QDesignerCustomWidgetInterface *>(loader.instance());
    QVERIFY(plugin);
    QWidget host;
    auto *puzzle = qobject_cast<GiocoPuzzle *>(plugin->createWidget(&host));
    QVERIFY(puzzle);
    QCOMPARE(puzzle->parentWidget(), &host);
    puzzle->setPicture(m_picture);
    puzzle->setRighe(3);
    puzzle->setColonne(3);
    QVERIFY(puzzletest::tuttoDi(puzzle->superficie(), puzzletest::sfondo()));   // no preview
    QVERIFY(puzzle->MischiaCaselle());
    QVERIFY(!puzzle->tavola().scorrimento().risolta());
}

void TestDesignerPlugin::designModeOnAForm()
{
    QDesignerFormWindowInterface *form = newForm(formWith(m_pictureFile));
    GiocoPuzzle *puzzle = puzzleOf(form);
    QVERIFY(puzzle);
    // Loaded from the form: the picture already cut into its 3 × 4 grid, red inner lines.
    QCOMPARE(puzzle->Righe(), qint16(3));
    QCOMPARE(puzzle->Colonne(), qint16(4));
    QCOMPARE(puzzle->ColoreLinea(), 0x000000FFu);
    QVERIFY(mostraAnteprima(puzzle, m_picture));
    QCOMPARE(QColor(puzzle->superficie().pixel(10, puzzle->tavola().altezzaCasella())), QColor(Qt::red));

    // An edit through Designer's property sheet previews at once and marks the form modified.
    QDesignerPropertySheetExtension *sheet = sheetOf(puzzle);
    QVERIFY(sheet);
    QVERIFY(!form->isDirty());
    sheet->setProperty(sheet->indexOf(QStringLiteral("Colonne")), 2);
    QCOMPARE(puzzle->Colonne(), qint16(2));
    QVERIFY(mostraAnteprima(puzzle, m_picture));
    QVERIFY(form->isDirty());
    delete form;
}

void TestDesignerPlugin::propertyEditorEditsThePublishedProperties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("editedAs");   // the type Designer's property editor edits
    QTest::newRow("Picture") << "Picture" << "qdesigner_internal::PropertySheetPixmapValue";
    QTest::newRow("Righe") << "Righe" << "int";
    QTest::newRow("Colonne") << "Colonne" << "int";
    QTest::newRow("ColoreLinea") << "ColoreLinea" << "QColor";
    QTest::newRow("SpessoreLinea") << "SpessoreLinea" << "int";
    QTest::newRow("SeLampeggiare") << "SeLampeggiare" << "bool";
    QTest::newRow("PuzzleAScambio") << "PuzzleAScambio" << "bool";
}

void TestDesignerPlugin::propertyEditorEditsThePublishedProperties()
{
    QFETCH(QString, name);
    QFETCH(QString, editedAs);
    QDesignerFormWindowInterface *form = newForm(formWith(m_pictureFile));
    QDesignerPropertySheetExtension *sheet = sheetOf(puzzleOf(form));
    const int index = sheet->indexOf(name);
    QVERIFY(index >= 0);
    QVERIFY(sheet->isVisible(index));
    QCOMPARE(QString::fromLatin1(sheet->property(index).typeName()), editedAs);
    // The late-bound face stays out of the editor and out of the form.
    const int lateBound = sheet->indexOf(QStringLiteral("dispatch") + name);
    QVERIFY(lateBound < 0 || !sheet->isVisible(lateBound));
    delete form;
}

void TestDesignerPlugin::savedFormLoadsIdentically()
{
    QDesignerFormWindowInterface *form = newForm(formWith(m_pictureFile));
    GiocoPuzzle *puzzle = puzzleOf(form);
    QDesignerPropertySheetExtension *sheet = sheetOf(puzzle);
    sheet->setProperty(sheet->indexOf(QStringLiteral("Righe")), 5);
    sheet->setChanged(sheet->indexOf(QStringLiteral("Righe")), true);
    sheet->setProperty(sheet->indexOf(QStringLiteral("SeLampeggiare")), false);
    sheet->setChanged(sheet->indexOf(QStringLiteral("SeLampeggiare")), true);
    const QString saved = form->contents();
    // Designer writes the picture's path relative to the form's folder (the working folder
    // for a form not yet saved) whenever it can, and absolute otherwise: either way it must
    // lead to the picture, wherever the checkout and the temporary folder lie.
    const QString written = pictureIn(saved);
    QVERIFY(!written.isEmpty());
    QCOMPARE(QFileInfo(form->absoluteDir(), written).canonicalFilePath(), QFileInfo(m_pictureFile).canonicalFilePath());
    QVERIFY(!saved.contains(QStringLiteral("dispatch")));

    QDesignerFormWindowInterface *again = newForm(saved);
    GiocoPuzzle *loaded = puzzleOf(again);
    QVERIFY(loaded);
    component::PropertyBag before;
    component::PropertyBag after;
    QCOMPARE(puzzle->save(before), component::ErrorCode::None);
    QCOMPARE(loaded->save(after), component::ErrorCode::None);
    for (const char *key : {"Righe", "Colonne", "ColoreLinea", "SpessoreLinea", "SeLampeggiare", "PuzzleAScambio"})
        QCOMPARE(after.read(QLatin1String(key)), before.read(QLatin1String(key)));
    QCOMPARE(loaded->Righe(), qint16(5));
    QCOMPARE(loaded->pixmap().toImage().convertToFormat(QImage::Format_RGB32), m_picture);
    QVERIFY(mostraAnteprima(loaded, m_picture));
    QCOMPARE(again->contents(), saved);
    delete again;
    delete form;
}

QTEST_MAIN(TestDesignerPlugin)
#include "test_designer_plugin.moc"
