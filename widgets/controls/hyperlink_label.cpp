/*
 * Sends presses on a label's references, debounced, to `open_link`, which tries `xdg-open` as a
 * detached process and falls back on Qt's desktop services only if that cannot be started.
 */
#include "widgets/controls/hyperlink_label.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "widgets/controls/repeat_interval.h"
#include "widgets/scene/qt_bridge.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok::ui {

HyperlinkLabel::HyperlinkLabel(const Options& options) : Label(options) {
    set_markup(true);
    bind_debounced_once(on_ref_press, open_link, REPEAT_INTERVAL);
}

void HyperlinkLabel::open_link(const std::string& ref) {
    if (!QProcess::startDetached("xdg-open", {to_qt(ref)})) QDesktopServices::openUrl(QUrl(to_qt(ref)));
}

}  // namespace varnok::ui
