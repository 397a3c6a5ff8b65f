#pragma once

#include <optional>
#include <vector>

#include "panels/buddypanel/friend_row.h"
#include "panels/overlay_panel.h"
#include "panels/row_list.h"
#include "widgets/controls/rounded_button.h"
#include "widgets/scene/text_input.h"

namespace varnok::services {
struct FriendsPostResult;
}

namespace varnok::panels {

/// The player's friends and waiting requests, with a bar for adding and inviting others. Every outcome is
/// reported on the info line.
///
/// Requests run on the worker. The control that started one ignores presses until it, and the reload after
/// it, has ended.
class FriendsPanel : public OverlayPanel, private FriendController {
public:
    explicit FriendsPanel(const FriendsPanelOptions& options);

    /// Takes effect at `apply_theme`; the font only in what is built afterwards.
    FriendsTheme theme;
    void apply_theme();

private:
    using Post = std::function<services::FriendsPostResult(services::FriendsService&)>;

    /// Held by a control while its request, and the reload after it, are under way. It falls back when they
    /// end, whichever way they end, and when the panel closes, which drops their outcomes.
    class Latch {
    public:
        bool is_held() const { return holder_ && holder_->alive(); }
        void hold(const ui::Lifetime& while_open) { holder_ = while_open; }
        void release() { holder_.reset(); }

    private:
        std::optional<ui::Owner> holder_;
    };

    // The layout: friends_panel.cpp.
    void build_top_bar();
    void build_bottom_bar();
    ui::RoundedButton& add_button(ui::BoxLayout& bar, const Bilingual& text, double width);
    void show_rows(std::vector<FriendEntry> entries);
    std::shared_ptr<FriendRow> make_row(FriendEntry& entry);
    void set_info(std::string text) { info_label_.set_text(std::move(text)); }

    // What the controls do: friends_actions.cpp.
    void refresh_all();
    void on_send();
    void refer_friends();
    void accept(RequestId request_id) override;
    void decline(RequestId request_id) override;
    void cancel(RequestId request_id) override;
    void unfriend(UserId user_id) override;
    void together(bool ticked, UserId user_id, const std::string& nickname) override;

    void on_sent(const std::string& email, const services::FriendsPostResult& result);
    void run_row_action(Post action, const Bilingual& failed);
    void post(Post request, std::function<void(const services::FriendsPostResult&)> on_answer,
              std::function<void()> on_failure);

    /// Reports the `outcome` of what went before, if anything did, in place of the number of rows. `on_done`
    /// runs however the reload ends, unless the panel closes first.
    void reload(std::optional<std::string> outcome, std::function<void()> on_done);

    std::shared_ptr<services::FriendsService> service_;
    ui::JobRunner& worker_;
    Language language_;
    std::string my_nickname_;
    std::string site_address_;
    MailHost mail_;

    ui::BoxLayout& top_bar_;
    ui::TextInput& email_input_;
    ui::Label& info_label_;
    RowList<FriendEntry, FriendRow>& list_;
    std::vector<ui::RoundedButton*> buttons_;
    std::string rows_font_;  ///< The font when the list was last loaded.
    FriendsTheme applied_;   ///< The theme at the last `apply_theme`, which rows made since then wear too.

    std::vector<UserId> together_list_;  ///< The friends marked to play with.
    Latch refreshing_;
    Latch sending_;
    Latch rows_locked_;
};

}  // namespace varnok::panels
