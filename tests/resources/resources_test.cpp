/*
 * Checks the resources that ship with the program, through the same lookup the program has: the
 * two language files, the map between their captions, and the images and fonts whose names are put
 * together at run time. The fixture loads both languages for each test, so a missing or malformed
 * language file fails every test here.
 */
#include "platform/resfinder/resources.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "common/files.h"
#include "common/json.h"

namespace varnok {
namespace {

class ShippedResources : public testing::Test {
protected:
    Json locale(const std::string& name) const {
        return Json::parse(read_file(resources.must_find("locales/" + name)).value());
    }

    // Must stay declared before the two languages, since their initializers call locale(), which
    // uses it.
    const platform::Resources resources;
    const Json english = locale("language_eng.json");
    const Json chinese = locale("language_chn.json");
};

TEST_F(ShippedResources, BothLanguagesHaveTheSameTexts) {
    // Flattening gives one entry per text, however deeply nested. Equal counts, with every English
    // key found in the Chinese file, mean that the keys are the same.
    const Json english_texts = english.flatten();
    const Json chinese_texts = chinese.flatten();
    // Counts top-level entries and has to change whenever one is added or removed.
    EXPECT_EQ(english.size(), 49u);
    EXPECT_EQ(english_texts.size(), chinese_texts.size());
    for (const auto& [key, text] : english_texts.items()) {
        EXPECT_NE(text, "") << key;
        EXPECT_NE(chinese_texts.value(key, ""), "") << key;
    }
}

TEST_F(ShippedResources, TheCaptionMapTranslatesEveryCaptionBothWays) {
    const Json map = locale("language.json");
    std::size_t captions = 0;
    for (const auto& [key, caption] : english.items()) {
        if (!key.ends_with("_label_text") && !key.ends_with("_button_text")) continue;
        EXPECT_EQ(field(map, to_text(caption)), chinese.at(key)) << key;
        EXPECT_EQ(field(map, to_text(chinese.at(key))), caption) << key;
        ++captions;
    }
    EXPECT_EQ(captions, 18u);
    // One entry for each direction, so 36 for 18 captions; a stale entry in the map would show up
    // here.
    EXPECT_EQ(map.size(), 2 * captions);
}

TEST_F(ShippedResources, FilesWhoseNamesAreComputedAreAllStaged) {
    const auto expect_staged = [this](const std::string& key) { EXPECT_TRUE(resources.find(key)) << key; };
    for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"}) {
        // Thirteen ranks in four suits make 52 files, plus the two jokers below.
        for (int suit = 1; suit <= 4; ++suit) expect_staged(fmt::format("cards/{}{}.png", rank, suit));
    }
    for (const char* joker : {"BJ", "RJ"}) expect_staged(fmt::format("cards/{}.png", joker));
    for (const char* weight : {"Regular", "Bold"})
        expect_staged(fmt::format("fonts/NotoSansSC-{}.ttf", weight));
    // The number of titles comes from the language file, so a new title needs a matching image,
    // numbered from 1.
    for (std::size_t title = 1; title <= english.at("player_level_titles").size(); ++title) {
        expect_staged(fmt::format("images/title_belt_{}.png", title));
    }
}

}  // namespace
}  // namespace varnok
