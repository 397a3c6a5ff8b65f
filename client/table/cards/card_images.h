#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/state/resources.h"
#include "rules/gamerules/card.h"
#include "widgets/scene/image.h"

namespace varnok {

/// The file of a card's face: "102.png" for the ten of hearts, "RJ.png" for the red joker.
std::string card_picture(const Resources& resources, rules::Card card);

/// The file of a suit's or a joker's icon; a blank one for none.
std::string suit_icon(const Resources& resources, std::optional<rules::Suit> suit);

/// A card that lies at `place`, whatever its parent's geometry.
std::shared_ptr<ui::Image> make_card_image(std::string picture, const ui::Rect& place);

}  // namespace varnok
