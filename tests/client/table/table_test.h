#pragma once

#include <filesystem>

#include "client/table/single_player_screen.h"
#include "tests/support/client/test_context.h"

namespace varnok::test {

/// The fixture of tests at the table. `open_table` builds it from the context as it is by then.
class TableTest : public ClientUiTest {
protected:
    GameScreen& open_table(RoundSources sources = {}) {
        root.clear_widgets();
        screen = &root.add<SinglePlayerScreen>(context, window, "single_player", std::move(sources));
        return screen->root;
    }

    static std::string file_of(const ui::Widget& image) {
        return std::filesystem::path(dynamic_cast<const ui::Image&>(image).source()).filename();
    }

    static std::vector<std::string> files_in(const ui::Widget& box) {
        std::vector<std::string> files;
        for (const auto& image : box.children()) files.push_back(file_of(*image));
        return files;
    }

    /// On the strip that the next card leaves free.
    void click_card(std::size_t position) {
        click(screen->root.hand_layout->children().at(position)->pos() + ui::Point{5, 50});
    }

    SinglePlayerScreen* screen = nullptr;
};

}  // namespace varnok::test
