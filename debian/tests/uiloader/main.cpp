// SPDX-License-Identifier: LGPL-3.0-or-later
// Finds the GiocoPuzzle plugin where Qt Designer looks for plugins (designer/ under Qt's
// plugin folders), then makes the control from a form with its properties set. Exits 0
// when all is so.

#include <QApplication>
#include <QBuffer>
#include <QUiLoader>
#include <QWidget>
#include <cstdio>

namespace {

// Pushes one small form through QUiLoader and reads the resulting widget back through Qt's
// property system, in a single pass down main. The control's class appears only as text, never as
// a C++ type, so the plugin has to supply it at run time. Each check that does not hold returns
// through fail, so the first problem met is the one reported.
const char Form[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <layout class="QVBoxLayout" name="layout">
   <item>
    <widget class="GiocoPuzzle" name="puzzle">
     <property name="Righe"><number>3</number></property>
     <property name="Colonne"><number>4</number></property>
     <property name="PuzzleAScambio"><bool>true</bool></property>
    </widget>
   </item>
  </layout>
 </widget>
</ui>
)";

int fail(const char *what)
{
    std::fprintf(stderr, "designer-plugin-check: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QUiLoader loader;
    if (!loader.availableWidgets().contains(QStringLiteral("GiocoPuzzle")))
        return fail("no plugin offers GiocoPuzzle");

    QByteArray text(Form);
    // QBuffer reads the byte array in place, so text has to outlive form.
    QBuffer form(&text);
    form.open(QIODevice::ReadOnly);
    QWidget *top = loader.load(&form);
    if (!top)
        return fail(qPrintable(loader.errorString()));
    const QWidget *puzzle = top->findChild<QWidget *>(QStringLiteral("puzzle"));
    // The object name alone would also match a widget of another class, hence the comparison of
    // the class name.
    if (!puzzle || qstrcmp(puzzle->metaObject()->className(), "GiocoPuzzle") != 0)
        return fail("the form has no GiocoPuzzle");
    // property() gives an invalid QVariant for an unknown name, which converts to 0 or false, so a
    // missing property ends here as well.
    if (puzzle->property("Righe").toInt() != 3 || puzzle->property("Colonne").toInt() != 4
        || !puzzle->property("PuzzleAScambio").toBool())
        return fail("the form's properties did not reach the control");
    std::printf("designer-plugin-check: GiocoPuzzle made from a form, 3 x 4, swap mode\n");
    // The form was loaded without a parent, so it is deleted here, and its children go with it.
    delete top;
    return 0;
}
