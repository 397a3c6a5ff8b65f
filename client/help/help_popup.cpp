/*
 * Builds the help popup: a scrolling list of demo videos above a row of four buttons. The texts
 * and the set of videos are picked by the language in force when the popup is constructed. Buttons
 * that open a page pass the popup along with the address, while the tour button closes the popup
 * itself and then calls the function given by the opener. A timer started at the end of
 * construction closes the popup if nothing else does.
 */
#include "client/help/help_popup.h"

#include "client/dialogs/themed_popup.h"
#include "client/help/video_card.h"
#include "widgets/scene/scroll_view.h"

namespace varnok {
namespace {

constexpr Bilingual TITLE{"Help", "帮助 / Help"};
constexpr Bilingual DEMO_HEADER{"Watch Demo Videos (will open browser)", "观看演示视频（会打开浏览器）"};
constexpr Bilingual TOUR{"Onboarding Tour", "新手引导"};
constexpr Bilingual RULES{"Game Rules", "游戏规则"};
constexpr Bilingual MORE_VIDEOS{"More videos", "更多视频"};
constexpr Bilingual CLOSE{"Close", "关闭"};

struct Demo {
    Bilingual title;
    Bilingual subtitle;
};

/// In the order of `HelpVideos::demos`.
constexpr std::array<Demo, 4> DEMOS{{
    {{"Demo 1: Regular Gameplay Walkthrough", "演示 1：常规游戏流程"},
     {"Learn the basics.", "了解基础玩法。"}},
    {{"Demo 2: Calling & Anti-calling", "演示 2：叫牌与反主"},
     {"How calling and anti-calling work.", "叫牌与反主规则讲解。"}},
    {{"Demo 3: Tractors & Combos (Flush)", "演示 3：拖拉机与甩牌"},
     {"Pairs, tractors, and flush patterns.", "对子、拖拉机与甩牌。"}},
    {{"Demo 4: Find a partner or 1v3 Strategy", "演示 4：找队友与一打三策略"},
     {"What to do when you have both calling cards.", "叫牌后又拿到同样花色的7（扒锅）时的策略。"}},
}};

// Seconds within which a repeated tap on the same button is dropped, so that a double tap does not
// open a page twice.
constexpr double MIN_TAP_INTERVAL = 2;
constexpr double SECONDS_OPEN = 10;

// With a metrics font size of 20 this gives 24. The title, the demo header and the bottom buttons
// share it.
double large_font_size(const State& state) {
    return 1.2 * state.metrics.font_size;
}

ui::PopupOptions help_frame(const State& state) {
    ui::PopupOptions frame = themed_frame(state, TITLE(state.language()), {0.7, 0.9});
    frame.title_size = large_font_size(state);
    return frame;
}

// The language goes into the query, so the page is asked for in the player's preferred language.
// The address is put together once, when the buttons are built.
std::string rules_url(const State& state) {
    return state.deployment.SITE_BASE_URL + "/how?lang=" + state.settings.preferred_language();
}

class HelpPopup : public ThemedPopup {
public:
    HelpPopup(Context& context, std::function<void()> start_tour)
        : ThemedPopup(context, help_frame(context)) {
        const HelpVideos& videos = context.game.videos(context.language());
        add_demos(videos);
        add_buttons(videos, std::move(start_tour));
        dismiss_after(SECONDS_OPEN);
    }

private:
    // The scroll area takes 0.85 of the column and the button row the other 0.15. Inside it, the
    // header and the cards split the height 0.1 to 0.9.
    void add_demos(const HelpVideos& videos) {
        auto& scroll = column.add<ui::ScrollView>({.size_hint = {1, 0.85}, .bar_width = 3});
        auto& scroll_content = scroll.add<ui::BoxLayout>({.orientation = ui::VERTICAL, .spacing = 2});
        scroll_content.add<ui::RoundedLabel>({.size_hint = {1, 0.1},
                                              .text = tr(DEMO_HEADER),
                                              .font_size = large_font_size(context),
                                              .color = ui::BLACK,
                                              .halign = ui::HAlign::LEFT,
                                              .text_box = ui::TextBox::SIZE});

        auto& cards_box = scroll_content.add<ui::BoxLayout>(spaced_column(context, {1, 0.9}, /*padding=*/1));
        // The index pairs a title with its address, so `demos` must hold an entry for each element
        // of `DEMOS`, in the same order.
        for (std::size_t i = 0; i < DEMOS.size(); ++i) {
            const Video video{
                .title = tr(DEMOS[i].title), .subtitle = tr(DEMOS[i].subtitle), .url = videos.demos[i]};
            cards_box.add<VideoCard>(context, video, this);
        }
    }

    void add_buttons(const HelpVideos& videos, std::function<void()> start_tour) {
        auto& bottom_row = column.add<ui::BoxLayout>(spaced_row(context, {1, 0.15}, /*padding=*/1));
        // `share` is the button's part of the row's width. The four shares below, 0.3, 0.25, 0.25
        // and 0.2, add up to 1, so a new button has to take its share from the others.
        const auto offer = [&](const Bilingual& caption, double share, std::function<void()> action,
                               double min_interval) {
            add_button(bottom_row, tr(caption), std::move(action), min_interval, {share, 1})
                .set_font_size(large_font_size(context));
        };
        // Each action owns a copy of its address and does not depend on `videos` once the popup is
        // built.
        const auto page = [this](std::string url) {
            return [this, url = std::move(url)] { leave_for_page(context, this, url); };
        };
        // The popup is dismissed first because popups lie above the tour's overlay and would cover
        // it. `start_tour` must not be empty: calling an empty `std::function` throws.
        const auto tour = [this, start_tour = std::move(start_tour)] {
            dismiss();
            start_tour();
        };
        const auto close = [this] { dismiss(); };

        offer(TOUR, 0.3, tour, MIN_TAP_INTERVAL);
        offer(RULES, 0.25, page(rules_url(context)), MIN_TAP_INTERVAL);
        offer(MORE_VIDEOS, 0.25, page(videos.more), MIN_TAP_INTERVAL);
        offer(CLOSE, 0.2, close, /*min_interval=*/0);
    }
};

}  // namespace

void open_help_popup(Context& context, ui::Window& window, std::function<void()> start_tour) {
    context.hooks.show_message("");
    ui::make<HelpPopup>(context, std::move(start_tour))->open(window);
}

}  // namespace varnok
