// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

namespace {

MessageResponder &responder()
{
    // Built on the first call and returned by reference, so setMessageResponder replaces the very
    // object messageBox later asks.
    static MessageResponder current;
    return current;
}

MessageAnswer showDialog(const MessageRequest &request)
{
    const QMessageBox::Icon icon = request.icon == MessageIcon::Information ? QMessageBox::Information
                                 : request.icon == MessageIcon::Question    ? QMessageBox::Question
                                                                            : QMessageBox::NoIcon;
    const bool yesNo = request.buttons == MessageButtons::YesNo;
    QMessageBox box(icon, request.title, request.text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    QPushButton *other = nullptr;
    // OkOrOther is not YesNo, so the box already has its OK button and this one joins it.
    if (request.buttons == MessageButtons::OkOrOther) {
        other = box.addButton(request.other, QMessageBox::ActionRole);
        other->setObjectName(QStringLiteral("otherButton"));
    }
    // Enter gives the default button; Escape says "No" where there is one.
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    // Closing the box from its title bar counts as Escape too, so it answers No or Ok, not Other.
    box.setEscapeButton(yesNo ? QMessageBox::No : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    const int result = box.exec();
    // Checked first, and by pointer, because exec's result is no standard button value for a
    // custom button; the next test would otherwise report Ok.
    if (other && box.clickedButton() == other)
        return MessageAnswer::Other;
    if (!yesNo)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace

MessageAnswer messageBox(const QString &text, MessageIcon icon, MessageButtons buttons,
                         const QString &title, const QString &other)
{
    // The title is resolved before the branch, so a responder and a real dialog get the same
    // request.
    const MessageRequest request{text, icon, buttons, title.isEmpty() ? DefaultMessageTitle : title, other};
    // An empty std::function tests false, which leads to the real dialog.
    return responder() ? responder()(request) : showDialog(request);
}

void setMessageResponder(MessageResponder newResponder)
{
    responder() = std::move(newResponder);
}

} // namespace toolkit
