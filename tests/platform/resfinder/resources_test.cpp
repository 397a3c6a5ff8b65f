/*
 * Checks how asset names become paths: first the reduction of a path to a key, then the choice of
 * the base directory, then lookups that join the two. The directory trees are built below the
 * test's home directory and described to the code by a ProcessLayout, so a place counts only once
 * a test has created it. One test instead inspects the layout of the running test program.
 */
#include "platform/resfinder/resources.h"

#include <gmock/gmock.h>

#include "platform/resfinder/asset_key.h"
#include "tests/support/main/sandbox.h"

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

ProcessLayout layout_in(const fs::path& root) {
    // The executable sits three levels deep so that its own directory, the one above it and
    // app/Resources are separate candidates.
    return {
        .executable_dir = root / "app/MacOS/bin", .library_dir = root / "lib", .working_dir = root / "cwd"};
}

TEST(AssetKey, IsThePathBelowThePackage) {
    // The cut comes after the first path component that equals the package name: a second one
    // stays in the key, and VarnokCodeX is no match. Without a match the leading slash goes but a
    // drive letter stays. Web addresses and text that is not valid UTF-8 come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {" images\\\\icon.png ", "images/icon.png"},
        {"/opt/_internal/VarnokCode/images/a.png", "images/a.png"},
        {"/VarnokCode/x/VarnokCode/a", "x/VarnokCode/a"},
        {"/opt/VarnokCode", ""},
        {"/opt/VarnokCodeX/a", "opt/VarnokCodeX/a"},
        {"C:\\a\\b.png", "C:/a/b.png"},
        {"C:\\VarnokCode\\b.png", "b.png"},
        {"https://host//a\\b", "https://host//a\\b"},
        {"bad\xff.png", "bad\xff.png"},
    };
    for (const auto& [path, key] : cases) EXPECT_EQ(normalize(path), key);
}

TEST(BaseDir, IsTheBestPlaceThatExists) {
    const fs::path root = test::home_dir();
    ProcessLayout layout = layout_in(root);
    layout.platform = Platform::IOS;
    layout.bundle_dir = root / "bundle";
    layout.appimage = root / "image/Varnok.AppImage";
    layout.module_search_list = {root / "other", root / "modules" / IOS_PACKAGES_DIR};
    // None of the candidates exists yet, so the library directory is the last resort.
    EXPECT_EQ(get_base_dir(layout), root / "lib");

    // An asset folder directly in the working directory is enough to choose it, without a package
    // folder.
    fs::create_directories(root / "cwd/cards");
    EXPECT_EQ(get_base_dir(layout), root / "cwd");
    // From the worst place to the best: each new one wins.
    for (const char* place : {"image/usr/lib/varnok", "cwd", "lib", "modules/packages", "app/Resources",
                              "app/MacOS", "app/MacOS/bin", "app/MacOS/bin/_internal", "bundle"}) {
        // Earlier directories are left in place, so each round shows the new place beating those
        // made before it, not just being found.
        fs::create_directories(root / place / PACKAGE_NAME);
        EXPECT_EQ(get_base_dir(layout), root / place / PACKAGE_NAME);
    }
}

TEST(BaseDir, KnowsWhereThisProcessRunsFrom) {
    const ProcessLayout layout = ProcessLayout::of_this_process();
    // Tied to the build: the test program must be called platform_test, and the finder must be a
    // shared library of this name.
    EXPECT_TRUE(exists(layout.executable_dir / "platform_test"));
    EXPECT_TRUE(exists(layout.library_dir / "libresfinder.so"));
}

TEST(Resources, FindsKeysNamesAndTheUsersOwnFiles) {
    const fs::path base = test::home_dir() / "lib/VarnokCode";
    const fs::path icon = base / "images/icon.png";
    // This path also contains the package name, so reducing it to a key would give images/icon.png
    // and find the packaged icon instead. An existing file must therefore be returned as it is.
    const fs::path own = test::home_dir() / "Music/VarnokCode/images/icon.png";
    test::write_file(icon, "");
    test::write_file(own, "");
    Resources resources(layout_in(test::home_dir()));
    // A bare file name has no folder to go by and is found only after the resource paths have been
    // indexed.
    EXPECT_FALSE(resources.find("icon.png"));
    resources.init_resource_paths();

    for (const char* name : {"images/icon.png", "images\\icon.png", "icon.png", "VarnokCode/images/icon.png",
                             "/moved/away/VarnokCode/images/icon.png"})
        EXPECT_EQ(resources.must_find(name), icon) << name;
    EXPECT_EQ(resources.must_find(own), own);
    EXPECT_EQ(resources.must_find("https://host/a.png"), "https://host/a.png");
    // No cards folder exists here: join() resolves the ".." and builds the path without requiring
    // that it exist.
    EXPECT_EQ(resources.join("sound/../cards"), base / "cards");
    EXPECT_EQ(resources.join(), base);
}

TEST(Resources, SaysWhereItLookedForAMissingFile) {
    const std::string lib = test::home_dir() / "lib";
    // Written out of order on purpose: the message lists them by byte value, the dot before
    // capitals and capitals before small letters.
    for (const char* name : {"b.png", "Z.png", ".a"})
        test::write_file(lib + "/VarnokCode/images/" + name, "");
    const Resources resources(layout_in(test::home_dir()));

    EXPECT_THAT([&] { resources.must_find("images/x.png"); },
                testing::ThrowsMessage<AssetNotFound>(
                    "Asset not found: " + lib + "/VarnokCode/images/x.png\nAlso tried: " + lib +
                    "/images/x.png\nDirectory contents of " + lib + "/VarnokCode/images:\n.a, Z.png, b.png"));
    // The folder itself is missing here, so there is nothing to list and the message says so
    // instead of failing with another error.
    EXPECT_THAT([&] { resources.must_find("none/x.png"); },
                testing::ThrowsMessage<AssetNotFound>(testing::EndsWith(":\n<unreadable>")));
}

}  // namespace
}  // namespace varnok::platform
