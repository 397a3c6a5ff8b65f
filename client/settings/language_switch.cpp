/*
 * Switches the table between English and Chinese. The new language is put into force first, then
 * the texts on show are brought into line with it, and last it is recorded and saved.
 * `relabel_table` does the middle step alone, for a language that was changed elsewhere.
 */
#include "client/settings/language_switch.h"

#include "client/settings/saving.h"
#include "client/state/gui_language.h"
#include "client/table/single_player_screen.h"
#include "common/files.h"
#include "common/log.h"
#include "widgets/scene/window.h"

namespace varnok {
namespace {

void translate_captions(GameScreen& table) {
    const std::filesystem::path& file = table.context.resources.language_file;
    const std::optional<Json> text_map = parse_json(read_file(file).value_or(""));
    // Without a readable map the captions stay as they are, but the caller still goes on to
    // relabel the seats and the window.
    if (!text_map) {
        APP_LOG(err, "Cannot read the captions in {}", file.string());
        return;
    }
    for (ui::Label* widget : table.translatable_widgets) {
        // The text on show is itself the key into the map. A caption with no entry keeps its text.
        widget->set_text(text_field(*text_map, widget->text()).value_or(widget->text()));
    }
}

}  // namespace

void change_gui_language(SinglePlayerScreen& screen) {
    GameScreen& table = screen.root;
    Context& context = table.context;
    const Language other = context.language() == Language::ENG ? Language::CHN : Language::ENG;
    APP_LOG(info, "Changing GUI language from {} to {}", language_name(context.language()),
            language_name(other));

    set_gui_language(context, other);
    relabel_table(screen);
    table.show_message("");
    context.settings.params.language = other;
    save_settings(table);
}

void relabel_table(SinglePlayerScreen& screen) {
    GameScreen& table = screen.root;
    translate_captions(table);
    table.update_seat_texts();
    screen.round.relabel_seats();
    if (ui::Window* window = table.window()) window->set_title(table.context.texts.window_title);
}

}  // namespace varnok
