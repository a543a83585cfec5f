// Modal message boxes with an owner, a caption and buttons. Tests install a handler that
// records the request and answers it, so that nothing blocks.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace framework {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };
enum class MessageIcon { None, Information, Question, Warning, Error };

struct MessageRequest {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

using MessageHandler = std::function<MessageAnswer(const MessageRequest&)>;

// Replaces how boxes are shown; an empty handler restores the real boxes. Returns the
// handler that was in place.
MessageHandler SetMessageHandler(MessageHandler handler);

// A box; the answer the user gave (Cancel or No when closed otherwise). Every box says with
// its icon what it is: an error, a warning, a question or news.
MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                          MessageButtons buttons, MessageIcon icon);

}  // namespace framework
