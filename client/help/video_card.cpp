/*
 * Builds a row with a thumbnail beside a title and a subtitle, whose wrap width follows the card's
 * geometry. A tap runs in two stages in `leave_for_page`: the popup is dismissed at once, and the
 * page opens later from the frame clock.
 */
#include "client/help/video_card.h"

#include <algorithm>

#include "client/dialogs/themed_widgets.h"
#include "client/state/context.h"
#include "client/state/open_urls.h"
#include "widgets/scene/image.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok {
namespace {

constexpr ui::Color CARD_COLOR = ui::Color::hex(0xCCCCCC);
constexpr ui::Color PLAY_MARK_COLOR = ui::Color::hex(0xCC0000);
constexpr ui::Color TITLE_COLOR = ui::Color::hex(0x111111);
constexpr ui::Color SUBTITLE_COLOR = ui::Color::hex(0x444444);

constexpr double THUMB_WIDTH = 50;
constexpr double CARD_TAP_INTERVAL = 2;
constexpr double BROWSER_DELAY = 0.1;

}  // namespace

VideoCard::VideoCard(Context& context, const Video& video, ui::ModalView* parent_popup)
    : ButtonBehavior(spaced_row(context, {}, /*padding=*/1)), context_(context) {
    const double font_size = context.metrics.font_size;
    set_background(CARD_COLOR, /*radius=*/font_size);
    add_thumbnail(video.thumb_source);

    auto& text_box = add<ui::BoxLayout>(spaced_column(context));
    title_lbl_ =
        &text_box.add<ui::Label>({.text = video.title, .font_size = 1.2 * font_size, .color = TITLE_COLOR});
    subtitle_lbl_ =
        &text_box.add<ui::Label>({.text = video.subtitle, .font_size = font_size, .color = SUBTITLE_COLOR});
    // Connected after the labels are made, because the handler uses both pointers. The direct call
    // sets the wrap for the present width.
    on_geometry.connect([this] { update_text_wrap(); });
    update_text_wrap();

    if (video.url.empty()) return;
    // Owns a copy of the address, since `video` need not outlive the constructor. The context and
    // the popup must still exist at the tap.
    const auto watch = [&context, parent_popup, url = video.url] {
        leave_for_page(context, parent_popup, url);
    };
    ui::bind_debounced_once(on_release, watch, CARD_TAP_INTERVAL);
}

void VideoCard::add_thumbnail(const std::string& thumb_source) {
    auto& thumb_box = add<ui::BoxLayout>({.size_hint = {ui::NONE, 1}, .size = {THUMB_WIDTH, 0}});
    if (thumb_source.empty()) {
        thumb_box.add<ui::Label>(
            {.text = "▶", .font_size = 2 * context_.metrics.font_size, .color = PLAY_MARK_COLOR});
    } else {
        thumb_box.add<ui::Image>({.source = thumb_source});
    }
}

void VideoCard::update_text_wrap() {
    // A width of 300 at font size 15 leaves 300 - 50 - 30 = 220. In a card too narrow for that, 0
    // keeps the wrap width from going negative.
    const double usable = std::max(0.0, width() - THUMB_WIDTH - 2 * context_.metrics.font_size);
    title_lbl_->set_text_size(usable);
    subtitle_lbl_->set_text_size(usable);
}

void leave_for_page(Context& context, ui::ModalView* popup, std::string url) {
    if (popup) popup->dismiss();
    // Tied to the context's lifetime and not the popup's, and owns the address, so it needs
    // nothing from the dismissed popup.
    ui::frame_clock().schedule_once(
        context.lifetime, [&context, url = std::move(url)] { open_urls(context, url); }, BROWSER_DELAY);
}

}  // namespace varnok
