#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/language.h"

/// What the sign-in form checks before anything is sent.
namespace varnok {

/// Both without the white space around them.
struct Credentials {
    std::string email;
    std::string password;
};

/// Loose on purpose, as the server has the last word: there is a "." after the last "@".
bool is_valid_email(std::string_view email);

/// The first thing that is wrong with them, if any.
std::optional<Bilingual> find_objection(const Credentials& credentials);

/// The nickname in the settings if the player has chosen one, else the address up to its first "@".
std::string nickname_to_register(const std::string& nickname, const std::string& email);

}  // namespace varnok
