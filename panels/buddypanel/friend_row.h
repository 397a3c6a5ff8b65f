#pragma once

#include <vector>

#include "panels/buddypanel/buddypanel.h"
#include "panels/buddypanel/friend_list.h"
#include "panels/name_label.h"

namespace varnok::panels {

/// Does what the controls of a row ask for.
class FriendController {
public:
    virtual ~FriendController() = default;

    virtual void accept(RequestId request_id) = 0;
    virtual void decline(RequestId request_id) = 0;
    virtual void cancel(RequestId request_id) = 0;
    virtual void unfriend(UserId user_id) = 0;
    virtual void together(bool ticked, UserId user_id, const std::string& nickname) = 0;
};

/// One line of the friends list: a presence marker, an at-table marker, the name, and the controls of its
/// kind. It keeps the state of its play-together box in its entry, which outlives it.
class FriendRow : public ui::BoxLayout {
public:
    /// Until its owner sets another.
    static constexpr double HEIGHT = 32;

    FriendRow(FriendEntry& entry, FriendController& controller, Language language,
              const std::string& font_name);

    void set_styles(const FriendsTheme& theme);

private:
    void add_button(FriendKind kind, std::string text, std::function<void()> action);
    void add_together_box(FriendController& controller, Language language);

    FriendEntry& entry_;
    ui::Label& dot_;
    ui::Label& table_;
    NameLabel& name_label_;
    ui::BoxLayout& actions_;
    std::vector<ui::Label*> captions_;  ///< Of the controls.
};

}  // namespace varnok::panels
