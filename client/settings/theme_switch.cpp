/*
 * Finds a theme by its name, makes it the one in force and repaints what is on show. The context
 * is changed before any repainting, so that whatever reads the theme from there gets the new one.
 */
#include "client/settings/theme_switch.h"

#include "client/table/game_screen.h"
#include "common/log.h"
#include "widgets/scene/window.h"

namespace varnok {
namespace {

std::string describe(ui::Color color) {
    return fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

std::string describe(const Theme& theme) {
    return fmt::format("{{window_bg: {}, window_text_color: {}, button_bg: {}, bn_text_color: {}}}",
                       describe(theme.background_color), describe(theme.window_text_color),
                       describe(theme.button_color), describe(theme.bn_text_color));
}

}  // namespace

void on_theme_selected(GameScreen& table, std::string_view theme_name) {
    const Theme* theme = find_theme(theme_name);
    // Logged before the check, so that an unknown name leaves a line too, with "none" for the
    // theme.
    APP_LOG(info, "Theme selected: {}, theme={}", theme_name, theme ? describe(*theme) : "none");
    if (!theme) return;

    table.context.settings.background_theme = theme->name;
    table.context.theme = *theme;
    table.update_colors();

    // The tour lies above the table, outside its tree.
    ui::Window& window = *table.window();
    // The background is set on its own, since `recolor_tree` is given only the text and button
    // colors.
    window.set_clear_color(theme->background_color);
    ui::recolor_tree(window.root(), theme->bn_text_color, theme->button_color);
}

}  // namespace varnok
