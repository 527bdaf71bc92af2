// SPDX-License-Identifier: LGPL-3.0-or-later
#include "GiocoPuzzleDesigner.h"

#include "GiocoPuzzle.h"

#include <component/Registry.h>
#include <component/Site.h>

#include <QDesignerFormWindowInterface>
#include <QIcon>
#include <QPixmap>

namespace {

// The container a control placed by this plugin sits in. It is being designed while the
// control lies on a form that Designer edits; in the form's preview and in a program that
// loaded the form with QUiLoader nobody designs it and the control plays.
class FormSite : public QObject, public component::Site
{
public:
    void attach(QWidget *control)
    {
        m_control = control;
        setParent(control);   // lives exactly as long as the control
    }

    bool userMode() const override { return !form(); }

    void propertyChanged(const QString &) override
    {
        if (QDesignerFormWindowInterface *edited = form())
            edited->setDirty(true);
    }

    // A designed control raises no events; one that plays raises them as its Qt signals.
    void fireEvent(component::DispId) override {}

private:
    QDesignerFormWindowInterface *form() const
    {
        return m_control ? QDesignerFormWindowInterface::findFormWindow(m_control) : nullptr;
    }

    QWidget *m_control = nullptr;
};

} // namespace

GiocoPuzzleDesigner::GiocoPuzzleDesigner(QObject *parent) : QObject(parent) {}

QString GiocoPuzzleDesigner::name() const { return QStringLiteral("GiocoPuzzle"); }

QString GiocoPuzzleDesigner::group() const { return GiocoPuzzle::description().typeLibrary.name; }

QString GiocoPuzzleDesigner::toolTip() const { return QStringLiteral("Picture puzzle"); }

QString GiocoPuzzleDesigner::whatsThis() const
{
    return QStringLiteral("A picture cut into Righe \u00d7 Colonne tiles that MischiaCaselle shuffles; the "
                          "user slides the tiles back or swaps them in pairs.");
}

QString GiocoPuzzleDesigner::includeFile() const { return QStringLiteral("GiocoPuzzle.h"); }

QIcon GiocoPuzzleDesigner::icon() const { return QIcon(QPixmap(QStringLiteral(":/GiocoPuzzle/toolbox.bmp"))); }

// A new instance is 8745 × 8550 twips, 583 × 570 pixels, until its first board.
QString GiocoPuzzleDesigner::domXml() const
{
    return QStringLiteral(R"(<ui language="c++" displayname="GiocoPuzzle">
 <widget class="GiocoPuzzle" name="giocoPuzzle">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>583</width><height>570</height></rect>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>GiocoPuzzle</class>
   <extends>QWidget</extends>
   <header>GiocoPuzzle.h</header>
  </customwidget>
 </customwidgets>
</ui>
)");
}

QWidget *GiocoPuzzleDesigner::createWidget(QWidget *parent)
{
    // By class identity, from the library linked into this plugin.
    auto *site = new FormSite;
    QString error;
    component::Control *control =
        component::Registry(QString()).create(GiocoPuzzle::description().clsid, site, parent, &error);
    if (!control) {
        qWarning("GiocoPuzzle: %s", qPrintable(error));
        delete site;
        return nullptr;
    }
    site->attach(control->widget());
    control->initNew();
    return control->widget();
}

void GiocoPuzzleDesigner::initialize(QDesignerFormEditorInterface *)
{
    m_initialized = true;
}
