#include "client/state/web_address.h"

#include <QUrl>
#include <algorithm>

namespace varnok {

std::optional<std::string> web_origin(const std::string& address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' '; })) return std::nullopt;
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return std::nullopt;
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toStdString();
}

}  // namespace varnok
