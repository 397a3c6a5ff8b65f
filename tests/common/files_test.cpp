/*
 * Exchanges two real files in the sandbox home, first with both present and then with one missing.
 */
#include "common/files.h"

#include <gtest/gtest.h>

#include "tests/support/main/sandbox.h"

namespace varnok {
namespace {

TEST(Files, ExchangeSwapsTwoFilesOrChangesNothing) {
    const std::filesystem::path saved = test::home_dir() / "saved";
    const std::filesystem::path other = test::home_dir() / "other";
    atomic_write_bytes(saved, "new");
    atomic_write_bytes(other, "previous");

    ASSERT_TRUE(exchange_files(saved, other));
    EXPECT_EQ(read_file(saved), "previous");
    EXPECT_EQ(read_file(other), "new");

    std::filesystem::remove(other);
    // With one side gone the exchange must fail as a whole: the file that is left keeps its
    // content, and the missing one is not created.
    EXPECT_FALSE(exchange_files(saved, other));
    EXPECT_EQ(read_file(saved), "previous");
    EXPECT_FALSE(std::filesystem::exists(other));
}

}  // namespace
}  // namespace varnok
