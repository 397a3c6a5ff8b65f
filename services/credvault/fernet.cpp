/*
 * Builds and opens Fernet tokens with OpenSSL. Encrypting puts version, time, a fresh IV and the
 * ciphertext together, signs the whole and encodes it as Base64; decrypting goes the other way and
 * checks the signature before it touches the ciphertext. One 32-byte key supplies both the signing
 * and the encryption half. Every failure surfaces as a std::runtime_error through require.
 */
#include "services/credvault/fernet.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "common/base64.h"
#include "common/text.h"

namespace varnok::services {
namespace {

// A token is: version, time stamp, initialisation vector, ciphertext, signature of all that.
constexpr char VERSION = '\x80';
// One version byte and eight of time put the IV at 9, and its 16 bytes put the ciphertext at 25.
constexpr std::size_t IV_OFFSET = 1 + sizeof(std::uint64_t);
constexpr std::size_t BLOCK_SIZE = 16;
constexpr std::size_t CIPHERTEXT_OFFSET = IV_OFFSET + BLOCK_SIZE;
constexpr std::size_t SIGNATURE_SIZE = 32;
constexpr std::size_t KEY_SIZE = 32;

// The values are passed straight to EVP_CipherInit_ex, where 1 encrypts and 0 decrypts.
enum class Direction { decrypt = 0, encrypt = 1 };

void require(bool condition, const char* error) {
    if (!condition) throw std::runtime_error(error);
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string random_bytes(std::size_t count) {
    std::string result(count, '\0');
    require(RAND_bytes(writable(result), static_cast<int>(count)) == 1, "no secure random source");
    return result;
}

// The highest byte comes first, and the cast keeps the low eight bits of each shift: 258 gives six
// zero bytes, then 1 and 2.
std::string big_endian(std::uint64_t value) {
    std::string result;
    for (int shift = 56; shift >= 0; shift -= 8) result += static_cast<char>(value >> shift);
    return result;
}

std::string aes_cbc(Direction direction, std::string_view key, std::string_view iv, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so 16 bytes of input become 32 and need the
    // whole extra block. Decrypting yields less than it was given; the resize below cuts off the
    // rest.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failing call, so a null context or a failed set-up never
    // reaches the next step. When decrypting, the final call also fails on wrong padding.
    require(cipher &&
                EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, bytes(key), bytes(iv),
                                  static_cast<int>(direction)) &&
                EVP_CipherUpdate(cipher.get(), writable(output), &body, bytes(input),
                                 static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(cipher.get(), writable(output) + body, &tail),
            "the cipher failed");
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

/// Empty unless the text is Base64. An editor may have added a line end.
std::string decoded(std::string_view text) {
    return base64url_decode(trim(text)).value_or("");
}

}  // namespace

std::string Fernet::generate_key() {
    return base64url_encode(random_bytes(KEY_SIZE));
}

// Text that is not Base64 decodes to nothing and so fails the length test too.
bool Fernet::is_valid_key(std::string_view key) {
    return decoded(key).size() == KEY_SIZE;
}

Fernet::Fernet(std::string_view key) {
    require(is_valid_key(key), "not a valid Fernet key");
    const std::string both = decoded(key);
    // Bytes 0 to 15 sign and bytes 16 to 31 encrypt. The order is part of the format; swapped,
    // existing tokens would no longer open.
    signing_key_ = both.substr(0, KEY_SIZE / 2);
    encryption_key_ = both.substr(KEY_SIZE / 2);
}

std::string Fernet::encrypt(std::string_view plaintext) const {
    const std::string iv = random_bytes(BLOCK_SIZE);
    const std::string message = VERSION + big_endian(static_cast<std::uint64_t>(std::time(nullptr))) + iv +
                                aes_cbc(Direction::encrypt, encryption_key_, iv, plaintext);
    // The signature covers the version, time and IV as well as the ciphertext, so a change to any
    // of them is noticed.
    return base64url_encode(message + sign(message));
}

std::string Fernet::decrypt(std::string_view token) const {
    const std::string data = decoded(token);
    // The least is 25 + 16 + 32 = 73 bytes, as even an empty plaintext is padded to one block. The
    // check also keeps the subtraction below from wrapping around.
    require(data.size() >= CIPHERTEXT_OFFSET + BLOCK_SIZE + SIGNATURE_SIZE && data[0] == VERSION,
            "not a Fernet token");

    const std::string_view message(data.data(), data.size() - SIGNATURE_SIZE);
    // CRYPTO_memcmp takes equally long wherever the bytes differ, so timing does not tell how much
    // of a forged signature was right. This has to come before decryption, or padding errors could
    // reveal something about the plaintext.
    require(CRYPTO_memcmp(sign(message).data(), data.data() + message.size(), SIGNATURE_SIZE) == 0,
            "the signature does not match");
    return aes_cbc(Direction::decrypt, encryption_key_, message.substr(IV_OFFSET, BLOCK_SIZE),
                   message.substr(CIPHERTEXT_OFFSET));
}

std::string Fernet::sign(std::string_view message) const {
    // HMAC writes its 32 bytes straight into this buffer, so it must have its full size
    // beforehand.
    std::string signature(SIGNATURE_SIZE, '\0');
    require(HMAC(EVP_sha256(), signing_key_.data(), static_cast<int>(signing_key_.size()), bytes(message),
                 message.size(), writable(signature), nullptr) != nullptr,
            "signing failed");
    return signature;
}

}  // namespace varnok::services
