// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace toolkit {

enum class MessageIcon { None, Information, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest
{
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    QString title;
};

// The title a box shows when its caller names none: the program's application title.
inline const QString DefaultMessageTitle = QStringLiteral("orvessa");

// Shows a modal message box and returns the button chosen. With yes and no, yes is the
// default button (Enter) and Escape answers no; a box with OK alone closes with either. An empty title gives DefaultMessageTitle.
MessageAnswer messageBox(const QString &text, MessageIcon icon = MessageIcon::None,
                         MessageButtons buttons = MessageButtons::Ok, const QString &title = {});

// Tests answer the boxes instead of a child: the responder sees each request (its title
// already resolved) and returns the answer. An empty responder restores real dialogs.
using MessageResponder = std::function<MessageAnswer(const MessageRequest &)>;
void setMessageResponder(MessageResponder responder);

} // namespace toolkit
