/*
 * Starts the built game as a child process and judges it from outside, by its log, its standard
 * error, its exit status and the files it leaves. A test prepares the home folder first, launches,
 * and then polls for a line or request that marks how far the program has come before it sends a
 * signal. The last two tests also put a test server in place before the launch.
 */
#include <chrono>
#include <csignal>

#include "common/files.h"
#include "tests/support/app/app_test.h"
#include "tests/support/main/sandbox.h"

namespace varnok {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The built game, less one resource file, in a folder of its own. Only the program itself is copied: the
/// libraries and the other resources are links to the built ones.
fs::path game_without(const fs::path& resource) {
    const fs::path built = test::program_dir(), game = test::home_dir() / "game";
    fs::create_directories(game / "bin");
    fs::copy_file(built / "varnok", game / "bin/varnok");
    fs::create_directory_symlink(built.parent_path() / "lib", game / "lib");
    const fs::path resources = built / "VarnokCode";
    // A folder is visited before its contents, so it exists by the time links are made in it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resources)) {
        const fs::path copy = game / "bin/VarnokCode" / entry.path().lexically_relative(resources);
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
    // Removes the link and leaves the built file alone. remove() returns false for a path that
    // does not exist, so a misspelt resource fails here.
    EXPECT_TRUE(fs::remove(game / "bin/VarnokCode" / resource));
    return game;
}

/// The built program, in a process of its own.
class Program : public testing::Test {
protected:
    void launch(const fs::path& program_dir = test::program_dir()) {
        // Replaces the child of an earlier launch in the same test. Standard error goes to a file,
        // where errors() can read it while the program runs.
        program.emplace(std::vector{(program_dir / "varnok").string()}, test::home_dir() / "stderr");
    }

    // A file that cannot be read yet counts as empty, so a test can poll from the moment of
    // launch.
    std::string log() const { return read_file(files.log_file_path()).value_or(""); }
    std::string errors() const { return read_file(test::home_dir() / "stderr").value_or(""); }

    const platform::SaveFiles files;
    std::optional<test::ChildProcess> program;
};

TEST_F(Program, StartsAloneWithAnEmptiedLogAndEndsCleanly) {
    test::write_file(files.log_file_path(), "the last run\n");
    // What a crash in mid-save left an hour ago, and a copy that the user made.
    const fs::path cut_short = test::left_by_a_killed_write(
        files.ensure_dir(), [&] { files.save_params(std::string(100'000, 'x')); });
    fs::last_write_time(cut_short, fs::file_time_type::clock::now() - std::chrono::hours(1));
    test::write_file(files.params_path().string() + ".backup", "the user's");
    launch();
    // By the time the table is being made, the clean-up of the data folder must be over, so the
    // files can be checked without another wait.
    ASSERT_TRUE(test::eventually([&] { return contains(log(), "creating SinglePlayerScreen"); })) << errors();
    EXPECT_FALSE(fs::exists(cut_short));
    EXPECT_TRUE(fs::exists(files.params_path().string() + ".backup"));
    EXPECT_EQ(program->end_with(SIGTERM), 0);
    EXPECT_EQ(errors(), "");
    // The pattern has to match the whole log, so a remaining "the last run" at the top would fail.
    // Here .* runs across lines, while [^\n]* stays within one.
    EXPECT_THAT(log(),
                testing::MatchesRegex("--- Starting the game GUI ---\n[^\n]*==== Varnok v[0-9.]+ starting.*"
                                      "Platform: linux.*No internet connection.*Starting Varnok.*"
                                      "First time run.*Bye!.*Varnok has exited. ====\n"));
}

TEST_F(Program, StartsWithoutAWritableLogAndLogsToStandardErrorInstead) {
    const std::filesystem::path data_dir = files.log_file_path().parent_path();
    // Two ways to make the log unwritable: a file stands where its folder should be, or a folder
    // stands where the log itself should be.
    for (const bool folder_is_a_file : {true, false}) {
        // Clears the obstacle of the previous pass, which would get in the way of the next one.
        std::filesystem::remove_all(data_dir);
        if (folder_is_a_file) {
            test::write_file(data_dir, "a file where the data directory belongs");
        } else {
            std::filesystem::create_directories(files.log_file_path());
        }
        launch();
        ASSERT_TRUE(test::eventually([&] { return contains(errors(), "creating SinglePlayerScreen"); }))
            << errors();
        EXPECT_EQ(program->end_with(SIGTERM), 0);
        EXPECT_THAT(errors(),
                    testing::MatchesRegex("[^\n]* \\| WARNING \\| root \\| [^\n]* \\| Cannot write the log "
                                          "file [^\n]*varnok.log \\([^\n]*\\); logging to standard "
                                          "error only.\n[^\n]*==== Varnok v[0-9.]+ starting.*"
                                          "Varnok has exited. ====\n"));
        // The program must leave the obstacle as it found it and not replace it to get its log.
        EXPECT_EQ(std::filesystem::is_directory(data_dir), !folder_is_a_file);
    }
}

TEST_F(Program, ATableThatCannotBeBuiltFailsTheProcessToo) {
    const fs::path game = game_without("images/level_star.png");
    launch(game / "bin");
    // Waits for the first output on standard error, then for the process to end by itself: no
    // signal is sent, and the status must be 1.
    ASSERT_TRUE(test::eventually([&] { return !errors().empty(); })) << log();
    EXPECT_EQ(program->wait(), 1);
    EXPECT_THAT(errors(),
                testing::StartsWith("varnok: Asset not found: " +
                                    (game / "bin/VarnokCode/images/level_star.png").string() + "\n"));
    // The program still says "Bye!", so a failed table goes through the normal farewell and not
    // through an abrupt end.
    EXPECT_THAT(log(), testing::ContainsRegex("creating SinglePlayerScreen.*Cannot build the table: .*Bye!"));
}

TEST_F(Program, TheMusicReachesTheAudioDriver) {
    const std::filesystem::path samples = test::home_dir() / "audio.raw";
    // Answers the program's question for audio outputs with one pair of speakers, so that the
    // result does not depend on the machine.
    test::stub_command("pactl",
                       R"(printf 'Sink #0\n\tName: alsa_output.analog-stereo\n\tDescription: Speakers\n')");
    // SDL's disk driver writes the samples to a file instead of playing them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", samples.c_str(), 1);
    files.save_params({{"first_time_run", false}, {"music_on", true}});
    launch();
    EXPECT_TRUE(test::eventually([&] {
        // Silence is written as zero bytes, so the first byte that is not zero shows that music
        // was mixed in. A file that does not exist yet reads as empty and the wait goes on.
        return read_file(samples).value_or("").find_first_not_of('\0') != std::string::npos;
    })) << log();
    EXPECT_EQ(program->end_with(SIGINT), 0);
}

TEST_F(Program, ComparesVersionsBeforeItReportsTheInstallation) {
    const test::WithServer online;
    launch();
    // Waits for the later of the two lines; the pattern below then requires the version line to
    // stand before it.
    ASSERT_TRUE(test::eventually([&] { return contains(log(), "Install meta Pinged successfully."); }))
        << log();
    EXPECT_THAT(log(), testing::ContainsRegex("App is up to date\\..*Install meta Pinged successfully\\."));
    EXPECT_EQ(program->end_with(SIGTERM), 0) << errors();
}

TEST_F(Program, EndsCleanlyWhileEveryRequestIsStalled) {
    test::WithServer online;
    test::store_sign_in(online.server.create_account());
    // No request gets an answer, so the start stays stuck at the stored sign-in.
    online.server.inject({.hold = true, .times = test::Fault::ALWAYS});
    launch();
    // Makes sure that a request is open when the signal comes; otherwise the test could end the
    // program before it had anything to wait for.
    ASSERT_TRUE(online.server.await_requests("/api/dataprofile/")) << log();
    EXPECT_EQ(program->end_with(SIGTERM), 0) << errors();
    EXPECT_THAT(log(), testing::Not(HasSubstr("creating SinglePlayerScreen")));
    // Ending in the middle of the check must not cost the player the stored sign-in.
    EXPECT_NE(services::make_token_storage()->load().refresh, "");
}

}  // namespace
}  // namespace varnok
