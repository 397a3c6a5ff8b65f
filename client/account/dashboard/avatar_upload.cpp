#include "client/account/dashboard/avatar_upload.h"

#include "client/state/profile_sync.h"
#include "common/log.h"
#include "widgets/controls/avatar_picker.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok {
namespace {

constexpr Bilingual PICKER_TITLE{"Select Image File", "选择图片文件"};
constexpr double CHOICE_INTERVAL = 2;

struct Upload {
    services::UserMessage outcome;
    std::optional<Json> profile;  ///< Fetched after a success: it names the server's copy.
};

Upload send_picture(services::SecureAPIClient& api, const std::string& path) {
    api.token_manager().refresh_if_needed();
    Upload upload{api.upload_avatar(path)};
    if (upload.outcome.error.empty()) upload.profile = api.get_data_profile();
    return upload;
}

void show_picture(ui::Image& image, const std::string& path) {
    image.set_source(path);
    image.reload();
}

/// What becomes of an upload. By the time it ends, the picker and the dashboard may have been closed.
struct UploadHandler {
    void operator()(const Upload& upload, bool is_same_sign_in) const {
        if (is_same_sign_in) upload.outcome.error.empty() ? adopt(upload) : report(upload.outcome.error);
        close_picker();
    }

    void adopt(const Upload& upload) const {
        // Without an avatar in the profile, the old one would be sent to the server in its place.
        if (upload.profile && is_truthy(field(*upload.profile, "avatar")))
            update_local_params(table.context, upload.profile);
        show_in_dashboard();
        show_picture(*table.player_img[0], path);
        table.show_message(upload.outcome.message);
        APP_LOG(info, "{}", upload.outcome.message);
    }

    void report(const std::string& error) const {
        table.context.account.superseded_avatar.clear();
        table.show_message(error);
        APP_LOG(warn, "{}", error);
    }

    GameScreen& table;
    std::string path;
    std::function<void()> show_in_dashboard;
    std::function<void()> close_picker;
};

}  // namespace

void upload_avatar(const DashboardVisit& visit, ui::Image& avatar_img, const SingleRequest& request) {
    if (request.is_pending()) return;
    Context& context = visit.context();
    const auto picker = ui::make<ui::AvatarPicker>({.size_hint = {0.6, 0.8},
                                                    .start_path = context.resources.avatar_path,
                                                    .title = PICKER_TITLE(visit.language),
                                                    .language = visit.language,
                                                    .font_size = context.metrics.font_size,
                                                    .title_color = context.theme.window_text_color,
                                                    .title_align = ui::HAlign::CENTER,
                                                    .title_font = context.resources.font_bold,
                                                    .title_size = context.metrics.font_size});

    const auto on_avatar_chosen = [&table = visit.table, &picker = *picker, &avatar_img, request,
                                   dashboard = ui::Owner(avatar_img.lifetime())](const std::string& path) {
        table.context.account.superseded_avatar = table.context.settings.params.avatar_files[0];
        request.run(
            table.context, [&api = table.context.api_client, path] { return send_picture(api, path); },
            UploadHandler{table, path,
                          ui::guarded(dashboard, [&avatar_img, path] { show_picture(avatar_img, path); }),
                          ui::guarded(picker.lifetime(), [&picker] { picker.dismiss(); })});
    };
    ui::bind_debounced_once(picker->on_choose, on_avatar_chosen, CHOICE_INTERVAL);
    picker->open(visit.window());
}

}  // namespace varnok
