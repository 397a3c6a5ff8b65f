#include "client/state/host.h"

#include <QDesktopServices>
#include <QUrl>

namespace varnok {

bool open_in_system_browser(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace varnok
