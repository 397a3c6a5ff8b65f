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

    // The layout: friends_panel.cpp.
    void build_top_bar();
    void build_bottom_bar();
    ui::RoundedButton& add_button(ui::BoxLayout& bar, const Bilingual& text, double width);
    void show_rows(std::vector<FriendEntry> entries);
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
    void post(Post request, std::function<void(const services::FriendsPostResult&)> on_answer);

    /// Reports the `outcome` of what went before, if anything did, in place of the number of rows.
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
    RowList<FriendRow>& list_;
    std::vector<ui::RoundedButton*> buttons_;

    std::vector<UserId> together_list_;  ///< The friends marked to play with.
    bool refreshing_ = false;
    bool sending_ = false;
    bool rows_locked_ = false;
};

}  // namespace varnok::panels
