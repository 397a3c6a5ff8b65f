/*
 * Lets the player pick an image, sends it to the server and then brings the table, the settings
 * and the dashboard into line with the result. The choice is noted in the account's
 * `superseded_avatar` before the request starts, and the handler uses that note to tell whether
 * the settings have changed since. The dashboard and the picker can close before the answer comes,
 * so both are reached through guarded callbacks, while the table is used directly.
 */
#include "client/account/dashboard/avatar_upload.h"

#include "client/account/dashboard/dashboard_dialog.h"
#include "common/log.h"
#include "widgets/controls/avatar_picker.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok {
namespace {

constexpr Bilingual PICKER_TITLE{"Select Image File", "选择图片文件"};
constexpr double CHOICE_INTERVAL = 2;

struct Upload {
    services::UserMessage outcome;
    std::string address;  ///< Of the server's copy; empty unless the profile could be fetched afterwards.
};

Upload send_picture(services::SecureAPIClient& api, const std::string& path) {
    api.token_manager().refresh_if_needed();
    Upload upload{api.upload_avatar(path)};
    if (!upload.outcome.error.empty()) return upload;
    // The upload's answer carries no address, so the profile is asked for it. If the profile can't
    // be fetched, the upload still counts as a success, with an empty address.
    if (const std::optional<Json> profile = api.get_data_profile())
        upload.address = text_field(*profile, "avatar").value_or("");
    return upload;
}

void show_picture(ui::Image& image, const std::string& path) {
    image.set_source(path);
    image.reload();
}

/// Nothing else is taken from the profile: settings applied during the upload are newer than it.
void keep_address(Context& context, const std::string& address) {
    context.settings.params.avatar_files[0] = address;
    context.account.superseded_avatar.clear();
    save_params(context.files, context.settings.params);
}

/// What becomes of an upload. By the time it ends, the picker and the dashboard may have been closed.
struct UploadHandler {
    void operator()(const Upload& upload, bool is_same_sign_in) const {
        // After another sign-in the account and the settings may be someone else's, so nothing but
        // the picker is touched.
        if (is_same_sign_in) {
            show_in_dashboard(upload.outcome);
            upload.outcome.error.empty() ? adopt(upload) : report(upload.outcome.error);
        }
        close_picker();
    }

    // Suppose the settings named a.png when the picture was chosen, so `superseded_avatar` is
    // a.png. If they still name it, the seat shows the new picture and the server's address
    // replaces a.png. If they name c.png by now, seat and settings stay as they are. Without an
    // address the note stays set, and a.png remains marked as superseded.
    void adopt(const Upload& upload) const {
        // An avatar that was chosen in the settings meanwhile is the later wish.
        if (table.context.account.superseded_avatar == table.context.settings.params.avatar_files[0]) {
            show_picture(*table.player_img[0], path);
            if (!upload.address.empty()) keep_address(table.context, upload.address);
        }
        table.show_message(upload.outcome.message);
        APP_LOG(info, "{}", upload.outcome.message);
    }

    void report(const std::string& error) const {
        // Undoes the exchange made at the choice, so that a failed upload doesn't itself leave the
        // current avatar marked as superseded.
        table.context.account.superseded_avatar = superseded_before;
        table.show_message(error);
        APP_LOG(warn, "{}", error);
    }

    GameScreen& table;
    std::string path;
    std::string superseded_before;  ///< By an earlier upload, which a failure of this one does not undo.
    std::function<void(const services::UserMessage&)> show_in_dashboard;
    std::function<void()> close_picker;
};

/// The picture once the server has it, and the outcome either way.
void show_in(const AvatarView& view, const Theme& theme, const std::string& path,
             const services::UserMessage& outcome) {
    const bool is_uploaded = outcome.error.empty();
    if (is_uploaded) show_picture(view.avatar_img, path);
    view.outcome_line.set_color(is_uploaded ? theme.caption_color() : ERROR_COLOR);
    view.outcome_line.set_text(is_uploaded ? outcome.message : outcome.error);
}

}  // namespace

void upload_avatar(const DashboardVisit& visit, const AvatarView& view, const SingleRequest& request) {
    // Keeps a picker from opening while an upload is under way. The choice checks again, since an
    // upload may have started while the picker stood open.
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

    // `view` holds references into the dashboard, which may be gone when a file is chosen. The
    // lifetime of its image is therefore taken now, while the image still exists, and not inside
    // the callback.
    const auto on_avatar_chosen = [&table = visit.table, &picker = *picker, view, request,
                                   dashboard =
                                       ui::Owner(view.avatar_img.lifetime())](const std::string& path) {
        // Must come before the exchange below, because only the handler of a request that runs can
        // put `superseded_avatar` back.
        if (request.is_pending()) return;
        Context& context = table.context;
        const std::string superseded_before =
            std::exchange(context.account.superseded_avatar, context.settings.params.avatar_files[0]);
        request.run(
            context, [&api = context.api_client, path] { return send_picture(api, path); },
            UploadHandler{
                table, path, superseded_before,
                ui::guarded(dashboard,
                            [view, &theme = context.theme, path](const services::UserMessage& outcome) {
                                show_in(view, theme, path, outcome);
                            }),
                ui::guarded(picker.lifetime(), [&picker] { picker.dismiss(); })});
    };
    ui::bind_debounced_once(picker->on_choose, on_avatar_chosen, CHOICE_INTERVAL);
    picker->open(visit.window());
}

}  // namespace varnok
