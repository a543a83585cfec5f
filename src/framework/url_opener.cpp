#include "framework/url_opener.h"

#include <QDesktopServices>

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

}  // namespace framework
