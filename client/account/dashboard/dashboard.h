#pragma once

#include <filesystem>
#include <optional>

#include "client/account/dashboard/shared_library.h"
#include "common/json_fwd.h"
#include "common/language.h"
#include "widgets/clock/lifetime.h"

namespace varnok {

class GameScreen;

/// The way from the table's dashboard button to the signed-in player's dashboard.
class Dashboard {
public:
    explicit Dashboard(GameScreen& table, std::filesystem::path library_dir = own_library_dir());

    /// Checks the connection and the sign-in, fetches the profile, and opens a new popup. What fails is
    /// reported on the table's message line. Does nothing while an earlier call is still under way.
    void initialize_dashboard();

private:
    void probe_connection();
    void report_offline(Language language);
    void fetch_profile(Language language);
    void open_dashboard_popup(Language language, const std::optional<Json>& profile);
    void give_up(Language language, const Bilingual& reason);

    GameScreen& table_;
    std::filesystem::path library_dir_;
    bool is_opening_ = false;
    ui::Lifetime lifetime_;
};

}  // namespace varnok
