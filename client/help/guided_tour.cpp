/*
 * Describes the tour of the card table as a list of steps and runs it on one overlay. A start is
 * put off on the frame clock; then a fresh controller replaces the previous one and receives the
 * steps. Each step carries a function that measures its target anew, so the same step can be shown
 * again after the layout moves. Window resizes and table redraws feed back into the controller for
 * that purpose.
 */
#include "client/help/guided_tour.h"

#include "client/table/game_screen.h"
#include "widgets/scene/window.h"

namespace varnok {
namespace {

constexpr double START_DELAY = 0.5;

// Widget pointers and texts are fixed when the list is built, while rectangles are measured each
// time a step is shown. The table's controls must therefore be in place when the tour begins and
// outlive it. A later change of language does not reach these texts.
std::vector<TourStep> single_player_steps(const TableWidgets& table, Language language) {
    using enum PanelLocation;
    const auto step = [language](const ui::Widget* target, PanelLocation location, const Bilingual& text) {
        return TourStep{[target] { return group_window_rect({target}, /*pad=*/0); }, text(language),
                        location};
    };
    // The calling step's closure keeps this copy of the pointers, because it runs long after this
    // function has returned.
    const std::vector<const ui::Widget*> calling_buttons(table.calling_buttons.begin(),
                                                         table.calling_buttons.end());
    constexpr Bilingual CALLING{"When conditions allow, tap to call or anti-call.",
                                "条件许可时，点击叫牌或反主。"};

    // The order of the list is the order of the tour. The location is the side of the target on
    // which the panel should go: below the controls of the first eight steps, above the rest.
    return {
        step(table.language_button, BOTTOM, {"Tap to change language.", "点击切换语言。"}),
        step(table.new_button, BOTTOM, {"Tap to start a new game.", "点击开始新一局游戏。"}),
        step(table.load_button, BOTTOM, {"Load a saved game state.", "加载已保存的游戏状态。"}),
        step(table.save_button, BOTTOM, {"Save current game state.", "保存当前游戏状态。"}),
        step(table.history_button, BOTTOM,
             {"View the trick history of the current round.", "查看当前这一局的出牌历史记录。"}),
        step(table.called_box, BOTTOM,
             {"Shows the suit called by the host. "
              "The player with the other 7 of the same suit is the host's partner.",
              "显示庄家叫牌花色。有另外一张同花色7的玩家是庄家的队友。"}),
        step(table.trump_box, BOTTOM,
             {"Trump suit, if no anti-call, trump is same as called suit. "
              "If anti-called, trump is the final anti-called suit.",
              "主牌花色，如果没有反主，则与叫牌花色相同。如果有反主，由最终反主的花色决定。"}),
        step(table.score_box, BOTTOM,
             {"Score of the attack team, only shown after host's partner is revealed.",
              "闲家队伍得分，只有在庄家队友明确身份后才显示。"}),
        {[calling_buttons] { return group_window_rect(calling_buttons); }, CALLING(language), TOP},
        step(table.reselect_button, TOP,
             {"Tap to give up current selection and re-select cards.", "点击放弃当前的选牌，重新选牌。"}),
        step(table.assign_button, TOP,
             {"If you call or anti-call, tap to put down 8 cards to bottom.",
              "如果你叫牌或反主，点击放下8张底牌。"}),
        step(table.play_button, TOP,
             {"Tap to play the selected card, selection must follow the patterns.",
              "点击打出你所选的牌，选牌需要遵循组合规则。"}),
        step(table.auto_play_button, TOP,
             {"Let the bot automatically select and play cards for you.", "交给系统帮你自动选牌和打牌。"}),
    };
}

}  // namespace

GuidedTour::GuidedTour(ui::Window& window, const TableMetrics& metrics, Language language)
    : tour_overlay(window.root().add<TourOverlay>(metrics, language)), window_(window) {}

void GuidedTour::start_single_player_tour(GameScreen& table, Language language) {
    ui::frame_clock().schedule_once(
        lifetime_, [this, &table, language] { begin(table, language); }, START_DELAY);
}

// Replacing the controller destroys the previous one, and its lifetime ends with it, which cuts
// off the old refresh connections. The new connections use the new controller's lifetime because
// they hold a reference into the optional.
void GuidedTour::begin(GameScreen& table, Language language) {
    tour_overlay.set_language(language);
    TourController& controller = controller_.emplace(tour_overlay);
    controller.start(single_player_steps(table, language));

    // The controls move with the window, and once more when the table has taken on its new sizes.
    const auto refresh = [&controller] { controller.refresh(); };
    window_.on_resize.connect(controller.lifetime(), refresh);
    table.on_redraw.connect(controller.lifetime(), refresh);
}

// The first widget found starts the group, so an empty rectangle at the origin never stretches it.
// Two widgets spanning x from 10 to 30 and from 40 to 60 give, with a pad of 6, a group from 4 to
// 66.
std::optional<ui::Rect> group_window_rect(const std::vector<const ui::Widget*>& widgets, double pad) {
    std::optional<ui::Rect> group;
    for (const ui::Widget* widget : widgets) {
        if (!widget) continue;
        const ui::Rect padded = widget->window_rect().grown(pad);
        group = group ? group->united(padded) : padded;
    }
    return group;
}

}  // namespace varnok
