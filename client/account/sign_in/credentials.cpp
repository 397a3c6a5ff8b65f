#include "client/account/sign_in/credentials.h"

#include "client/state/settings.h"
#include "common/text.h"

namespace varnok {
namespace {

constexpr std::size_t SHORTEST_PASSWORD = 6;

constexpr Bilingual INVALID_EMAIL{"Please enter a valid email address", "请输入有效的电子邮件地址"};
constexpr Bilingual SHORT_PASSWORD{"Password should be at least 6 characters", "密码至少需要6个字符"};

}  // namespace

bool is_valid_email(std::string_view email) {
    const std::size_t at = email.rfind('@');
    return at != email.npos && contains(email.substr(at), ".");
}

std::optional<Bilingual> find_objection(const Credentials& credentials) {
    if (!is_valid_email(credentials.email)) return INVALID_EMAIL;
    if (utf8_length(credentials.password) < SHORTEST_PASSWORD) return SHORT_PASSWORD;
    return std::nullopt;
}

std::string nickname_to_register(const std::string& nickname, const std::string& email) {
    const bool is_chosen = !nickname.empty() && nickname != Params().nickname;
    return is_chosen ? nickname : email.substr(0, email.find('@'));
}

}  // namespace varnok
