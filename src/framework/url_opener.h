// Opening web pages and mail links with the user's programs. Tests install a handler that
// records the address instead.
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

#include <functional>

namespace framework {

using UrlHandler = std::function<bool(const QUrl&)>;

// Replaces how addresses are opened; an empty handler restores the desktop's. Returns the
// handler that was in place.
UrlHandler SetUrlHandler(UrlHandler handler);

// True when a program was started for the address.
bool OpenUrl(const QUrl& url);
// The same; where no program is set up for it, a box shows the address to copy instead.
bool OpenUrlOrShowAddress(QWidget* owner, const QUrl& url, const QString& caption);

}  // namespace framework
