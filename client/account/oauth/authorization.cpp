/*
 * Builds the client's side of an authorization-code sign-in. An Attempt draws its verifier and
 * state on construction, auth_url sends out the state and the verifier's hash, and conclude checks
 * the returning Redirect against the same Attempt. That object must therefore be kept until the
 * browser comes back. The verifier itself leaves only inside a Grant.
 */
#include "client/account/oauth/authorization.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

#include "common/base64.h"
#include "common/text.h"

namespace varnok::oauth {
namespace {

// Gives a verifier of 43 characters, the shortest that PKCE permits: 32 bytes encode to 44 with
// one '=', which b64url strips.
constexpr int VERIFIER_BYTES = 32;
constexpr int STATE_BYTES = 16;

unsigned char* bytes_of(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

std::string random_text(int byte_count) {
    std::string random(byte_count, '\0');
    // RAND_bytes returns 1 on success only. Going on after a failure would turn the zero-filled
    // buffer into a predictable secret.
    if (RAND_bytes(bytes_of(random), byte_count) != 1) throw std::runtime_error("No secure random source");
    return b64url(random);
}

// Skips empty values, so "code=&code=abc" yields "abc". A missing name and an empty one both give
// "".
std::string first_value(const FormFields& fields, std::string_view wanted) {
    for (const auto& [name, value] : fields)
        if (name == wanted && !value.empty()) return value;
    return "";
}

}  // namespace

std::string b64url(std::string_view data) {
    return trim_end(base64url_encode(data), '=');
}

std::string code_challenge_of(std::string_view code_verifier) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    // Hashes the verifier's encoded text, not the random bytes behind it, because the text is what
    // gets sent for comparison.
    SHA256(reinterpret_cast<const unsigned char*>(code_verifier.data()), code_verifier.size(),
           bytes_of(digest));
    return b64url(digest);
}

Pkce make_pkce() {
    const std::string code_verifier = random_text(VERIFIER_BYTES);
    return {code_verifier, code_challenge_of(code_verifier)};
}

Redirect::Redirect(std::string_view query) {
    const FormFields fields = form_decode(query);
    code = first_value(fields, "code");
    state = first_value(fields, "state");
    error = first_value(fields, "error");
}

Attempt::Attempt(std::string client_id, std::string redirect_uri)
    : client_id(std::move(client_id)),
      redirect_uri(std::move(redirect_uri)),
      pkce(make_pkce()),
      state(random_text(STATE_BYTES)) {}

std::string Attempt::auth_url(const std::string& endpoint) const {
    const FormFields parameters{
        {"client_id", client_id},
        {"redirect_uri", redirect_uri},
        {"response_type", "code"},
        {"scope", "openid email profile"},
        {"state", state},
        {"code_challenge", pkce.code_challenge},
        {"code_challenge_method", "S256"},
        {"prompt", "select_account"},
    };
    return endpoint + "?" + form_encode(parameters);
}

CallbackResult Attempt::conclude(const Redirect& redirect) const {
    if (redirect.state != state) return Failure{STATE_MISMATCH};
    // An error outranks a code, should a redirect carry both.
    if (!redirect.error.empty()) return Failure{redirect.error};
    if (redirect.code.empty()) return Failure{MISSING_CODE};
    return Grant{redirect.code, pkce.code_verifier, redirect_uri};
}

}  // namespace varnok::oauth
