/*
 * Asks the user a question in a modal Qt message box, or lets an installed handler answer it
 * without any box. Both functions share one handler slot: SetMessageHandler swaps its content, and
 * ShowMessage looks there first, building a box only while the slot is empty.
 */
#include "framework/message_box.h"

#include <QMessageBox>

namespace framework {

namespace {

// Made on first use, so a handler can be installed even during static initialisation.
MessageHandler& Handler() {
    static MessageHandler handler;
    return handler;
}

}  // namespace

// Hands back the handler it displaces, so a caller can put it back afterwards; an empty one brings
// the real boxes back.
MessageHandler SetMessageHandler(MessageHandler handler) {
    MessageHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                          MessageButtons buttons, MessageIcon icon) {
    const MessageRequest request{owner, text, caption, buttons, icon};
    if (Handler()) {
        return Handler()(request);
    }
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    switch (buttons) {
        case MessageButtons::Ok:
            standard = QMessageBox::Ok;
            break;
        case MessageButtons::OkCancel:
            standard = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MessageButtons::YesNo:
            standard = QMessageBox::Yes | QMessageBox::No;
            break;
        case MessageButtons::YesNoCancel:
            standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
    }
    const QMessageBox::Icon shown = icon == MessageIcon::Information ? QMessageBox::Information
                                    : icon == MessageIcon::Question  ? QMessageBox::Question
                                    : icon == MessageIcon::Warning   ? QMessageBox::Warning
                                    : icon == MessageIcon::Error     ? QMessageBox::Critical
                                                                     : QMessageBox::NoIcon;
    QMessageBox box(shown, caption, text, standard, owner);
    // A path or an address in a box can be selected and copied (Ctrl+C copies it all).
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            // Any result other than Ok, Yes or No lands here. A YesNo caller offered no Cancel, so
            // it gets No; OkCancel and YesNoCancel get Cancel.
            return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

}  // namespace framework
