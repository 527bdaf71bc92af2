// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace toolkit {

enum class MessageIcon { None, Information, Question };
// OkOrOther: OK, the default, and beside it a second button of the caller's (its caption
// with a marked letter), which answers Other.
enum class MessageButtons { Ok, YesNo, OkOrOther };
enum class MessageAnswer { Ok, Yes, No, Other };

struct MessageRequest
{
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    QString title;
    QString other; // the second button's caption, with OkOrOther
};

// The title a box shows when its caller names none: the program's application title.
inline const QString DefaultMessageTitle = QStringLiteral("orvessa");

// Shows a modal message box and returns the button chosen. With yes and no, yes is the
// default button (Enter) and Escape answers no; a box with OK closes with either, and OK
// stays the default beside another button. An empty title gives DefaultMessageTitle.
MessageAnswer messageBox(const QString &text, MessageIcon icon = MessageIcon::None,
                         MessageButtons buttons = MessageButtons::Ok, const QString &title = {},
                         const QString &other = {});

// Tests answer the boxes instead of a child: the responder sees each request (its title
// already resolved) and returns the answer. An empty responder restores real dialogs.
using MessageResponder = std::function<MessageAnswer(const MessageRequest &)>;
void setMessageResponder(MessageResponder responder);

} // namespace toolkit
