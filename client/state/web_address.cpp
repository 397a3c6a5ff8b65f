#include "client/state/web_address.h"

#include <QUrl>
#include <algorithm>

namespace varnok {

std::optional<std::string> web_origin(const std::string& address) {
    // Lower case only: pictures tell an address from a path by these very letters.
    if (!address.starts_with("http://") && !address.starts_with("https://")) return std::nullopt;
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' '; })) return std::nullopt;
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toStdString();
}

}  // namespace varnok
