/*
 * Turns cards and suits into picture files in the resources' card folder, and wraps such a picture
 * in an image widget.
 */
#include "client/table/cards/card_images.h"

namespace varnok {
namespace {

/// In the order of `rules::Suit`.
constexpr std::array SUIT_ICONS{"spade.png", "heart.png", "club.png", "diamond.png", "BJ2.png", "RJ2.png"};

// Counts from one: hearts come second in `SUIT_ICONS`, so they give 2, and a ten of hearts is "10"
// followed by "2".
int suit_index(rules::Suit suit) {
    return static_cast<int>(suit) + 1;
}

}  // namespace

std::string card_picture(const Resources& resources, rules::Card card) {
    std::string name(to_string(card.rank));
    // A joker's rank already names its picture, so no suit digit follows.
    if (!is_joker(card)) name += std::to_string(suit_index(card.suit));
    return resources.finder.must_find(resources.card_path / (name + ".png"));
}

std::string suit_icon(const Resources& resources, std::optional<rules::Suit> suit) {
    // `at` throws for a suit value beyond the icon list.
    const char* name = suit ? SUIT_ICONS.at(static_cast<std::size_t>(*suit)) : "empty.png";
    return resources.finder.must_find(resources.card_path / name);
}

std::shared_ptr<ui::Image> make_card_image(std::string picture, const ui::Rect& place) {
    return ui::make<ui::Image>(
        {.size_hint = ui::FIXED, .size = place.size(), .pos = place.pos(), .source = std::move(picture)});
}

}  // namespace varnok
