#include "client/shell/features.h"

#include "client/state/account_refresh.h"

namespace varnok {

Features::Features(Context& context, ui::Window& window) : context_(context), window_(window) {
    context.hooks.on_language_changed = [this] { window_.set_title(context_.texts.window_title); };
    context.hooks.on_logout_success = [this](bool) { end_sign_in(context_); };
}

std::shared_ptr<ui::Screen> Features::make_table(std::string name) {
    return ui::make<ui::Screen>(std::move(name));
}

void Features::start_tour() {}

void Features::update_ui() {}

void Features::stop() {}

}  // namespace varnok
