// Opening web pages and mail links with the user's programs. Tests install a handler that
// records the address instead.
#pragma once

#include <QUrl>

#include <functional>

namespace framework {

using UrlHandler = std::function<bool(const QUrl&)>;

// Replaces how addresses are opened; an empty handler restores the desktop's. Returns the
// handler that was in place.
UrlHandler SetUrlHandler(UrlHandler handler);

// True when a program was started for the address.
bool OpenUrl(const QUrl& url);

}  // namespace framework
