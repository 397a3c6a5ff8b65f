/*
 * Checks the storage that keeps the token pair as JSON in a Fernet-encrypted file, with its key in
 * a second file of the home directory. The tests go behind the storage's back: they read, damage
 * or rewrite the two files directly, through Python's cryptography package or the Fernet class,
 * and then ask the storage to load. Files it can't make sense of give an empty pair, and the next
 * save makes them usable again.
 */
#include "services/credvault/desktop_token_storage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "common/files.h"
#include "platform/system/command.h"
#include "services/credvault/fernet.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/sandbox.h"

namespace varnok::services {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct DesktopTokens : testing::Test {
    /// What `statement` prints, with `fernet` (under our key) and `tokens` (our file) at hand.
    std::optional<std::string> python(const std::string& statement) const {
        // With -c, sys.argv[0] is "-c" itself, so argv[1:] holds the two paths in the order they
        // are passed below: key, then tokens.
        const std::string script =
            "import pathlib, sys; from cryptography.fernet import Fernet\n"
            "key, tokens = map(pathlib.Path, sys.argv[1:]); fernet = Fernet(key.read_bytes())\n";
        return platform::run_command({"/usr/bin/python3", "-c", script + statement, key_file, token_file},
                                     std::chrono::minutes(1));
    }

    const fs::path key_file = test::home_dir() / ".secure_tokens.key";
    const fs::path token_file = test::home_dir() / ".secure_tokens.dat";
    const TokenPair pair{"access-密", "refresh"};
    DesktopTokenStorage storage{test::home_dir()};
};

TEST_F(DesktopTokens, AnotherFernetReadsOurFileAndWeReadIts) {
    storage.save(pair);
    // The ttl makes Python check the time stamp inside the token as well: one older than 600
    // seconds would be refused.
    EXPECT_EQ(python("print(fernet.decrypt(tokens.read_bytes(), ttl=600).decode(), end='')"),
              R"({"access": "access-\u5bc6", "refresh": "refresh"})");

    // Encrypted as of one second after the epoch, so loading it shows that age doesn't matter. The
    // unknown "x" is ignored and the absent refresh token is read as empty.
    ASSERT_TRUE(python(R"(tokens.write_bytes(fernet.encrypt_at_time(b'{"access": "old", "x": 1}', 1)))"));
    EXPECT_EQ(storage.load(), (TokenPair{"old", ""}));
}

TEST_F(DesktopTokens, FilesArePrivateAndTheKeyOutlivesASignOut) {
    EXPECT_EQ(storage.load(), TokenPair{});
    EXPECT_FALSE(fs::exists(key_file));

    // A mask of 0 strips no permission bits, so the owner-only mode must come from the storage
    // itself. The mask belongs to the whole process and is put back right after the save.
    const mode_t mask = umask(0);
    storage.save(pair);
    umask(mask);
    for (const fs::path& file : {key_file, token_file})
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const std::string key = read_file(key_file).value();
    // A Fernet key is 32 bytes, which base64 turns into 44 characters, padding included.
    EXPECT_EQ(key.size(), 44u);
    storage.clear();
    EXPECT_FALSE(fs::exists(token_file));
    storage.save(pair);
    EXPECT_EQ(read_file(key_file), key);
}

TEST_F(DesktopTokens, AChangeAnywhereInTheFileIsNoticed) {
    storage.save(pair);
    const std::string genuine = read_file(token_file).value();
    // The last digit before the padding has bits to spare.
    for (std::size_t at = 0; at < genuine.find_last_not_of('='); ++at) {
        std::string tampered = genuine;
        // The replacement differs from the original whatever stands there: 'A' becomes 'B',
        // anything else becomes 'A'.
        tampered[at] = tampered[at] == 'A' ? 'B' : 'A';
        // Each position is tried twice, once with that character changed and once with the file
        // cut off just before it. At 0 the cut leaves an empty file.
        for (const std::string& content : {tampered, genuine.substr(0, at)}) {
            test::write_file(token_file, content);
            EXPECT_EQ(storage.load(), TokenPair{}) << at;
        }
    }
}

TEST_F(DesktopTokens, DamageIsLoggedAndTheNextSaveMendsIt) {
    // Reads the key file anew at each call, because a save that mends a damaged key leaves a
    // different one there.
    const auto encrypted = [&](std::string_view text) {
        return Fernet(read_file(key_file).value()).encrypt(text);
    };
    // The last two decrypt well but hold a cut-off object and an array. They fail while the plain
    // text is at hand, which is where a parser's message could quote it into the log.
    const std::function<void()> damages[] = {
        [&] { fs::remove(key_file); },
        [&] { test::write_file(key_file, "half a key"); },
        [&] { test::write_file(token_file, encrypted(R"({"access": "top-secret)")); },
        [&] { test::write_file(token_file, encrypted(R"(["top-secret"])")); },
    };
    storage.save(pair);
    for (const auto& damage : damages) {
        const test::LogCapture log;
        damage();
        EXPECT_EQ(storage.load(), TokenPair{});
        EXPECT_THAT(log.text(),
                    AllOf(HasSubstr("error Failed to load desktop tokens: "), Not(HasSubstr("top-secret"))));
        storage.save(pair);
        EXPECT_EQ(storage.load(), pair);
    }
}

}  // namespace
}  // namespace varnok::services
