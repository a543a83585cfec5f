/*
 * Opens an address through the installed handler or, without one, through the desktop's services.
 * When that reports failure, the address itself is shown in a message box, so the user can still
 * reach it by hand.
 */
#include "framework/url_opener.h"

#include <QDesktopServices>

#include "base/translation.h"
#include "framework/message_box.h"

namespace framework {

namespace {

UrlHandler& Handler() {
    static UrlHandler handler;
    return handler;
}

}  // namespace

UrlHandler SetUrlHandler(UrlHandler handler) {
    UrlHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

bool OpenUrl(const QUrl& url) {
    return Handler() ? Handler()(url) : QDesktopServices::openUrl(url);
}

bool OpenUrlOrShowAddress(QWidget* owner, const QUrl& url, const QString& caption) {
    if (OpenUrl(url)) {
        return true;
    }
    const bool mail = url.scheme() == "mailto";
    const QString address = mail ? url.path() : url.toString();
    ShowMessage(owner,
                (mail ? Velkaro::tr("No mail program is set up here. Write to:\n\n")
                      : Velkaro::tr("No web browser is set up here. The page is:\n\n")) +
                    address,
                caption, MessageButtons::Ok, MessageIcon::Information);
    return false;
}

}  // namespace framework
