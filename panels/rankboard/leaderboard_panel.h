#pragma once

#include <map>

#include "panels/overlay_panel.h"
#include "panels/rankboard/leaderboard_tab.h"
#include "widgets/controls/custom_tabbed_panel.h"

namespace varnok::panels {

/// The all-time, monthly and weekly leaderboards of one answer of the server, a tab for each. A tab is built
/// when it is first selected. The line above the tabs counts the rows of the one that is shown.
class LeaderBoardPanel : public OverlayPanel {
public:
    explicit LeaderBoardPanel(const LeaderBoardOptions& options);

    /// Takes effect at `apply_theme`; the font only in what is built afterwards.
    LeaderBoardTheme theme;
    void apply_theme();

private:
    void build_tab(int index);
    void refresh(LeaderboardTab& tab);
    void show_count();

    Json lst_players_;
    int num_to_show_;
    Language language_;
    Json my_user_id_;

    ui::Label& info_label_;
    ui::CustomTabbedPanel& custom_tabs_;
    std::map<int, LeaderboardTab*> tabs_;  ///< Those built so far, by index. `custom_tabs_` keeps them.
};

}  // namespace varnok::panels
