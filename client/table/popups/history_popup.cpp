/*
 * Builds a popup that offers a list of trick counts and hands the chosen one to a callback. The
 * constructor fills a column with either a plain notice or a sentence around a spinner, then adds
 * the two buttons below. Whether the spinner exists is what later tells Confirm if there is a
 * count to report. Texts are picked for the language in force when the popup is built.
 */
#include "client/table/popups/history_popup.h"

#include "client/dialogs/themed_widgets.h"
#include "client/table/layout/fitted_text.h"
#include "widgets/controls/styled_spinner.h"
#include "widgets/scene/layouts.h"
#include "widgets/scene/popup.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok {
namespace {

constexpr double BUTTON_INTERVAL = 2;

constexpr Bilingual NO_TRICKS{"No tricks in history yet.", "没有记录可以显示。"};
constexpr Bilingual BEFORE_COUNT{"You chose to show recent", "你选择显示最近"};
constexpr Bilingual AFTER_COUNT{" tricks.", " 条出牌记录。"};
constexpr Bilingual CONFIRM{"Confirm", "确定"};
constexpr Bilingual CANCEL{"Cancel", "取消"};

class HistoryPopup : public ui::Popup {
public:
    HistoryPopup(const State& state, const std::vector<int>& num_tricks_list,
                 std::function<void(int)> on_confirm)
        : Popup({.size_hint = {0.34, 0.3},
                 .title = state.texts.history_button_text,
                 .title_align = ui::HAlign::CENTER,
                 .title_font = state.resources.font_bold,
                 .title_size = state.metrics.font_size}),
          state_(state),
          on_confirm_(std::move(on_confirm)),
          content_(set_content<ui::BoxLayout>(spaced_column(state, {}, /*padding=*/1))) {
        // Checked before any spinner is made, because add_spinner calls back() on the counts,
        // which is undefined for an empty vector.
        if (num_tricks_list.empty()) {
            add_text(content_, NO_TRICKS, 1);
        } else {
            add_msg_bar(num_tricks_list);
        }
        add_button_bar();
    }

private:
    void add_text(ui::Widget& parent, const Bilingual& text, double width) {
        keep_fitted(parent.add<ui::Label>({.size_hint = {width, 1},
                                           .text = text(state_.language()),
                                           .font_size = state_.metrics.font_size}));
    }

    /// One sentence, with the chooser in the middle of it.
    void add_msg_bar(const std::vector<int>& num_tricks_list) {
        const bool chinese = state_.language() == Language::CHN;
        auto& msg_bar =
            content_.add<ui::GridLayout>({.size_hint = {1, 0.5}, .pos_hint = ui::CENTERED, .cols = 3});
        // The sentence splits at a different place in each language, so the two texts trade width
        // while the spinner keeps its 0.1: Chinese takes 0.45 + 0.1 + 0.35 and English 0.65 + 0.1
        // + 0.15, both 0.9 in all.
        add_text(msg_bar, BEFORE_COUNT, chinese ? 0.45 : 0.65);
        add_spinner(msg_bar.add<ui::AnchorLayout>({.size_hint = {0.1, 1}}), num_tricks_list);
        add_text(msg_bar, AFTER_COUNT, chinese ? 0.35 : 0.15);
    }

    // The spinner has a fixed height and no height hint, so it sits in a wrapper that takes the
    // grid cell in its place. The list must not be empty.
    void add_spinner(ui::Widget& wrap, const std::vector<int>& num_tricks_list) {
        std::vector<std::string> counts;
        for (const int count : num_tricks_list) counts.push_back(std::to_string(count));

        const double row_height = 2 * state_.metrics.spacing();
        num_tricks_spinner_ =
            &wrap.add<ui::StyledSpinner>({.size_hint = {1, ui::NONE},
                                          .size = {0, row_height},
                                          .text = counts.back(),
                                          .values = counts,
                                          .font_size = state_.metrics.font_size,
                                          .dropdown_height = row_height,
                                          .dropdown_font_size = state_.metrics.font_size,
                                          .dropdown_bg_color = state_.theme.button_color,
                                          .dropdown_text_color = state_.theme.bn_text_color});
    }

    void add_button_bar() {
        auto& button_bar = content_.add<ui::BoxLayout>(
            {.size_hint = {0.6, 0.5}, .pos_hint = ui::CENTERED, .spacing = 0.5 * state_.metrics.spacing()});
        // The action is taken by value, so each button's binding gets a callable of its own rather
        // than a reference to a temporary lambda.
        const auto add_button = [&](const Bilingual& text, auto action) {
            auto& button = button_bar.add<ui::RoundedButton>({.size_hint = {0.45, 1},
                                                              .text = text(state_.language()),
                                                              .font_size = state_.metrics.font_size});
            keep_fitted(button);
            ui::bind_debounced_once(button.on_release, action, BUTTON_INTERVAL);
        };
        add_button(CONFIRM, [this] { confirm(); });
        add_button(CANCEL, [this] { dismiss(); });
    }

    void confirm() {
        // The text is one of the strings made by to_string, so stoi reads it back: with counts 1,
        // 5 and 10 the spinner starts at "10", and an immediate Confirm reports 10. The count is
        // reported before dismiss, so nothing here depends on what closing does to the popup.
        if (num_tricks_spinner_) on_confirm_(std::stoi(num_tricks_spinner_->text()));
        dismiss();
    }

    // Kept by reference, so the state must outlive the popup.
    const State& state_;
    std::function<void(int)> on_confirm_;
    ui::BoxLayout& content_;
    // Null when there were no counts to offer.
    ui::StyledSpinner* num_tricks_spinner_ = nullptr;
};

}  // namespace

void open_history_popup(const State& state, ui::Window& window, const std::vector<int>& num_tricks_list,
                        std::function<void(int)> on_confirm) {
    // The pointer from ui::make is a temporary that goes at the end of this statement; from then
    // on the popup lives by what open keeps.
    ui::make<HistoryPopup>(state, num_tricks_list, std::move(on_confirm))->open(window);
}

}  // namespace varnok
