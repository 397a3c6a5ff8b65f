/*
 * Covers where a user's data lives and how records are saved there, loaded back and cleaned up.
 * Records go through SaveFiles into one directory, and the tests damage, block or interrupt that
 * directory to see what a later load or save makes of it. For interrupted saves a helper kills a
 * write midway and returns the temporary file left behind, which the cleanup test then ages,
 * replaces or leaves alone.
 */
#include "platform/savefiles/save_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "platform/system/environment.h"
#include "tests/support/main/sandbox.h"

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

TEST(UserDir, FollowsEachPlatformsConvention) {
    set_env("HOME", "/h");
    EXPECT_EQ(user_base_dir(Platform::Linux), "/h/.local/share/varnok");
    EXPECT_EQ(user_base_dir(Platform::Android), "/h/.varnok");
    EXPECT_EQ(user_base_dir(Platform::Windows), "/h/.varnok");
    EXPECT_EQ(user_base_dir(Platform::IOS, [] { return "/sandbox"; }), "/sandbox");
    // When the system cannot name the application's directory, the error is swallowed and a path
    // below HOME is used.
    EXPECT_EQ(user_base_dir(Platform::IOS, []() -> fs::path { throw std::runtime_error("no application"); }),
              "/h/Library/Application Support/varnok");
    // Without HOME there is no .local/share to use, so Linux falls back to a hidden folder in the
    // working directory.
    set_env("HOME", "");
    EXPECT_EQ(user_base_dir(Platform::Linux), "./.varnok");

    // These variables take precedence and need no HOME, which is still empty here.
    set_env("XDG_DATA_HOME", "/data");
    set_env("ANDROID_PRIVATE", "/private");
    EXPECT_EQ(user_base_dir(Platform::Linux), "/data/varnok");
    EXPECT_EQ(user_base_dir(Platform::Android), "/private/.varnok");
}

TEST(UserDir, MakesKeysOnlyOfPathsBelowTheRoot) {
    // The ".." is resolved before the comparison with the root. An absolute path that ends up
    // outside is refused, while a relative one comes back as given, even if it climbs.
    EXPECT_EQ(to_relative_key("/game/x/../cards/a.png", "/game"), "cards/a.png");
    EXPECT_EQ(to_relative_key("../a.png", "/game"), "../a.png");
    EXPECT_THROW(to_relative_key("/game/../etc/passwd", "/game"), std::invalid_argument);
}

TEST(SaveFiles, KeepsEachRecordWholeAndInOrder) {
    const SaveFiles files;
    // The key z stands before a, so comparing the dumps catches a round trip that sorts the keys.
    const Json record{{"z", "小明"}, {"a", {1, nullptr, true, Json::array({"7", "♠"})}}};
    files.save_params(record);
    files.save_game_state(2);
    files.save_install_meta(3);
    EXPECT_EQ(files.load_params().dump(), record.dump());
    EXPECT_EQ(files.load_game_state(), 2);
    EXPECT_EQ(files.load_install_meta(), 3);
}

TEST(SaveFiles, LoadsTheFallbackFromADamagedFile) {
    const SaveFiles files;
    // Nothing has been saved yet: a missing file gives null when no fallback is passed.
    EXPECT_TRUE(files.load_params().is_null());
    const std::string start = R"({"format":1,"record":)";
    // The last two are well-formed JSON and are refused for other reasons: one holds a string of 2
    // MiB, the other 99,999 nested arrays in a file of only about 200 kB. The raw bytes need an
    // explicit length because they contain a zero.
    for (const std::string& damaged :
         {std::string(), start + R"({"a":)", std::string("\x80\x04\0\xff", 4),
          std::string(R"({"format":2,"record":1})"), start + '"' + std::string(2 << 20, 'x') + "\"}",
          start + std::string(99'999, '[') + std::string(99'999, ']') + '}'}) {
        test::write_file(files.params_path(), damaged);
        // The message is cut to 30 characters because some of the inputs are huge.
        EXPECT_EQ(files.load_params("fallback"), "fallback") << damaged.substr(0, 30);
    }
}

TEST(SaveFiles, ReportsFailuresAndLeavesNothingBehind) {
    const SaveFiles files(test::home_dir() / "blocked/varnok");
    test::write_file(test::home_dir() / "blocked", "");
    EXPECT_THROW(files.ensure_dir(), fs::filesystem_error);
    // A failed attempt must not be remembered as success; once the obstacle is removed, the same
    // object can create the directory.
    EXPECT_THROW(files.ensure_dir(), fs::filesystem_error);
    fs::remove(test::home_dir() / "blocked");

    // A folder in the place of the file makes the save fail. That it is the only entry afterwards
    // shows that the temporary file was removed.
    fs::create_directory(files.ensure_dir() / "params.pkl");
    EXPECT_THROW(files.save_params(1), std::system_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(files.ensure_dir()), {}), 1);
}

using Save = void (SaveFiles::*)(const Json&) const;

/// The file that a save killed in its midst leaves behind.
fs::path leftover_of(const SaveFiles& files, Save save) {
    return test::left_by_a_killed_write(files.ensure_dir(),
                                        [&] { (files.*save)(std::string(100'000, 'x')); });
}

std::set<std::string> names_in(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename());
    return names;
}

TEST(SaveFiles, AProcessKilledInMidSaveLeavesTheOldRecord) {
    const SaveFiles files;
    files.save_params("old");
    leftover_of(files, &SaveFiles::save_params);
    EXPECT_EQ(files.load_params(), "old");
}

void make_old(const fs::path& file) {
    // An hour back is old enough for the cleanup; files just written are not.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST(SaveFiles, RemovesOnlyTheOldTemporaryFilesOfSaves) {
    const SaveFiles files;
    files.save_params("old");
    const fs::path dir = files.ensure_dir();
    // These three are the entries that must go: one real leftover for each kind of save.
    const std::set<fs::path> cut_short = {leftover_of(files, &SaveFiles::save_params),
                                          leftover_of(files, &SaveFiles::save_game_state),
                                          leftover_of(files, &SaveFiles::save_install_meta)};
    // Never aged below, so it must survive: a recent temporary file may belong to a save that is
    // still running.
    const fs::path fresh = leftover_of(files, &SaveFiles::save_params);

    // Entries of that name which are not files of ours: a folder, and a link to a file elsewhere.
    const fs::path folder = leftover_of(files, &SaveFiles::save_params);
    const fs::path link = leftover_of(files, &SaveFiles::save_params);
    const fs::path elsewhere = test::home_dir() / "elsewhere";
    test::write_file(elsewhere, "not ours");
    // The target is old as well, so code that followed the link would take it for an old plain
    // file.
    make_old(elsewhere);
    // The folder and the link take over the names of real leftovers, so the name alone cannot be
    // what spares them.
    fs::remove(folder);
    fs::create_directory(folder);
    fs::remove(link);
    fs::create_symlink(elsewhere, link);

    for (const char* name :
         {"params.pkl.backup", "game_state_save.pkl.mysave", "install_meta.pkl.before", "params.pkl.Ll7jLs",
          "game_state_previous.pkl.a0Zz9Q", ".params.pkl.Ll7jLs", "varnok.log.1", "notes.txt"})
        test::write_file(dir / name, "the user's");
    std::set<std::string> kept;
    for (const std::string& name : names_in(dir)) {
        // Everything else is made old, so what survives does so because of its name or its kind,
        // not its age.
        if (dir / name != fresh) make_old(dir / name);
        if (!cut_short.contains(dir / name)) kept.insert(name);
    }
    // Twelve are the saved params.pkl, the fresh leftover, the folder, the link and the eight
    // files of the user.
    ASSERT_EQ(kept.size(), 12u);

    files.remove_leftovers();
    EXPECT_EQ(names_in(dir), kept);
    EXPECT_EQ(files.load_params(), "old");
    EXPECT_TRUE(fs::exists(elsewhere));

    // Cleaning up a directory that does not exist must pass quietly; an exception would fail the
    // test.
    fs::remove_all(dir);
    files.remove_leftovers();
}

}  // namespace
}  // namespace varnok::platform
