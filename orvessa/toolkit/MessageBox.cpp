// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace toolkit {

namespace {

MessageResponder &responder()
{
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
    // Enter gives the default button; Escape says "No" where there is one.
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    box.setEscapeButton(yesNo ? QMessageBox::No : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    const int result = box.exec();
    if (!yesNo)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace

MessageAnswer messageBox(const QString &text, MessageIcon icon, MessageButtons buttons,
                         const QString &title)
{
    const MessageRequest request{text, icon, buttons, title.isEmpty() ? DefaultMessageTitle : title};
    return responder() ? responder()(request) : showDialog(request);
}

void setMessageResponder(MessageResponder newResponder)
{
    responder() = std::move(newResponder);
}

} // namespace toolkit
