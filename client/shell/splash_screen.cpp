/*
 * Stacks three things in a container of half the screen's size: the site's address at 0.8 of its
 * height, the logo in the middle, and the connection status at 0.2. The constructor reads the
 * state once, so a later change of language or connection leaves these texts as they are.
 */
#include "client/shell/splash_screen.h"

#include <fmt/format.h>

#include "widgets/controls/hyperlink_label.h"
#include "widgets/scene/box_layout.h"
#include "widgets/scene/markup.h"

namespace varnok {
namespace {

constexpr Bilingual ONLINE{"Internet is connected, loading the game...", "网络连接正常，加载游戏。。。"};
constexpr Bilingual OFFLINE{"No internet connection. \nPlay in offline mode.",
                            "没有网络连接。\n离线模式下有些功能不可用。"};
constexpr Bilingual SITE_QUERY{"", "?lang=zh-hans"};

/// A line across the container at that fraction of its height, `zoom` times the normal size.
ui::LabelOptions line(const State& state, std::string text, double center_y, double zoom) {
    // The width follows the container while the height is fixed: a zoom of 2 gives a height of 40
    // and twice the base font size.
    return {.size_hint = {1, ui::NONE},
            .size = {0, 20 * zoom},
            .pos_hint = {.center_x = 0.5, .center_y = center_y},
            .text = std::move(text),
            .font_size = state.metrics.base.FONT_SIZE * zoom,
            .color = state.theme.window_text_color,
            .halign = ui::HAlign::CENTER};
}

void add_site_label(ui::Widget& container, const State& state) {
    const std::string& site = state.deployment.SITE_BASE_URL;
    if (state.host.PLAT_FORM == platform::Platform::IOS) {
        container.add<ui::Label>(line(state, site, 0.8, 1));
        return;
    }
    // Target and visible text are escaped separately, because the target also carries the language
    // query. Without the escaping, a bracket in either could be read as markup.
    const std::string link =
        fmt::format("[ref={}][color=0000ff][u]{}[/u][/color][/ref]",
                    ui::escape_markup(site + SITE_QUERY(state.language())), ui::escape_markup(site));
    container.add<ui::HyperlinkLabel>(line(state, link, 0.8, 2));
}

}  // namespace

SplashScreen::SplashScreen(const State& state, std::string name) : Screen(std::move(name)) {
    const double spacing = state.metrics.base.SPACING_SIZE;
    auto& column = add<ui::BoxLayout>({.orientation = ui::VERTICAL, .spacing = spacing, .padding = spacing});
    auto& container = column.add<ui::FloatLayout>({.size_hint = {0.5, 0.5}, .pos_hint = ui::CENTERED});

    add_site_label(container, state);
    // The logo keeps its 200 by 200 whatever the container's size.
    logo_splash = &container.add<ui::Image>({
        .size_hint = ui::FIXED,
        .size = {200, 200},
        .pos_hint = ui::CENTERED,
        .source = state.resources.finder.must_find(state.resources.img_path / "icon.zip"),
    });
    container.add<ui::Label>(line(state, (state.isConnected ? ONLINE : OFFLINE)(state.language()), 0.2, 2));
}

}  // namespace varnok
