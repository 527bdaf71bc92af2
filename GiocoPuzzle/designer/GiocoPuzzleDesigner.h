// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// GiocoPuzzle in Qt Designer's widget box, under the library's name. A control dropped on a
// form is made through the component runtime by its class identity, with a site that tells
// it the container is being designed: it shows its picture cut into the grid as its
// properties change, and every change marks the form modified. The same plugin serves
// QUiLoader, where no form is being designed and the control plays.
class GiocoPuzzleDesigner : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit GiocoPuzzleDesigner(QObject *parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QString domXml() const override;

    QWidget *createWidget(QWidget *parent) override;

    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface *core) override;

private:
    bool m_initialized = false;
};
