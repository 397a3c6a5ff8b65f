/*
 * Sets up logging on a real file in the save directory, writes records through the two log macros,
 * and checks the files byte by byte: their format, rotation, permissions and the fallback to
 * standard error. Logging lasts as long as the FileLogging object, so the tests keep it in a
 * variable and use inner blocks where it must end before the files or the captured output are
 * examined.
 */
#include "platform/savefiles/file_logging.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "common/files.h"
#include "common/text.h"
#include "tests/support/main/sandbox.h"

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms OWNER_ONLY = fs::perms::owner_read | fs::perms::owner_write;

fs::perms permissions_of(const fs::path& path) {
    return fs::status(path).permissions();
}

TEST(FileLogging, AppendsToAFileThatWasEmptied) {
    const SaveFiles files;
    const FileLogging logging = setup_file_logging(files);
    // Setup itself writes an INFO record, so the file has content before the test logs anything.
    EXPECT_THAT(*read_file(files.log_file_path()), testing::HasSubstr("| INFO | root | "));

    // The file changes while logging has it in use. The next record must follow "start" directly;
    // writing at a remembered offset would leave a gap.
    test::write_file(files.log_file_path(), "start\n");
    LIB_LOG(debug, "below the level");
    LIB_LOG(warn, "庄家");
    // The pattern must match the whole file, which also proves that the debug record was dropped.
    EXPECT_THAT(*read_file(files.log_file_path()),
                testing::MatchesRegex("start\n[0-9-]{10} [0-9:]{8} \\| WARNING \\| varnok \\| "
                                      "file_logging_test.cpp:[0-9]+ \\| 庄家\n"));
}

TEST(FileLogging, RotatesIntoOneBackupWhileThreadsWrite) {
    const SaveFiles files;
    const FileLogging logging = setup_file_logging(files);
    const std::string message(1000, 'x');
    {
        // The threads are joined when the vector goes out of scope, so the files are read only
        // after the last record.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i)
            writers.emplace_back([&] {
                // 4 threads times 600 lines of more than 1000 bytes make over 2.4 MB, so files of
                // under 1 MB must rotate at least twice and the first backup is replaced.
                for (int line = 0; line < 600; ++line) APP_LOG(info, "{}", message);
            });
    }

    const std::string current = *read_file(files.log_file_path());
    const std::string backup = *read_file(files.log_file_path().string() + ".1");
    // Rotation happens before the record that would no longer fit, so the backup ends at most
    // about two records short of a million bytes.
    EXPECT_THAT(backup.size(), testing::AllOf(testing::Gt(998'000u), testing::Lt(1'000'000u)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.ensure_dir()), {}), 2);
    // A torn or interleaved record would break this ending. The INFO record from setup lacks it
    // too, but it went with the first backup.
    for (const std::string& line : split(trim(backup + current), '\n'))
        ASSERT_TRUE(line.ends_with(" | " + message));
    EXPECT_EQ(permissions_of(files.log_file_path()), OWNER_ONLY);
    EXPECT_EQ(permissions_of(files.log_file_path().string() + ".1"), OWNER_ONLY);
}

TEST(FileLogging, OnlyTheUserCanReadTheLog) {
    const SaveFiles files;
    const fs::path backup = files.log_file_path().string() + ".1";
    {
        const FileLogging logging = setup_file_logging(files);
        EXPECT_EQ(permissions_of(files.log_file_path()), OWNER_ONLY);
    }
    // As an older version left them.
    for (const fs::path& file : {files.log_file_path(), backup}) {
        test::write_file(file, "a password change at https://example.com/reset/secret\n");
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
    }
    // Setup has to tighten files that already exist, including the backup, which it does not write
    // to here.
    const FileLogging logging = setup_file_logging(files);
    EXPECT_EQ(permissions_of(files.log_file_path()), OWNER_ONLY);
    EXPECT_EQ(permissions_of(backup), OWNER_ONLY);
}

TEST(FileLogging, WithoutAWritableFileLogsToStandardErrorAlone) {
    const SaveFiles files;
    const struct {
        std::function<void()> block;
        std::string reason;
    } cases[] = {
        {[&] { fs::create_directories(files.log_file_path()); }, "Is a directory"},
        {[&] {
             test::write_file(files.log_file_path().parent_path(), "a file where the data directory belongs");
         },
         "Not a directory"},
    };
    for (const auto& [block, reason] : cases) {
        // Removes whatever the previous case put in the way, whether a directory or a plain file.
        fs::remove_all(files.log_file_path().parent_path());
        block();
        // Capturing starts before setup, because setup itself prints the warning.
        testing::internal::CaptureStderr();
        {
            const FileLogging logging = setup_file_logging(files);
            EXPECT_FALSE(logging.to_file());
            LIB_LOG(warn, "庄家");
        }
        const std::string shown = testing::internal::GetCapturedStderr();
        // Matching the whole output shows that the warning appears once, comes first, and is
        // followed by the record in the usual format.
        EXPECT_THAT(shown, testing::MatchesRegex(
                               "[0-9-]{10} [0-9:]{8} \\| WARNING \\| root \\| file_logging.cpp:[0-9]+ \\| "
                               "Cannot write the log file " +
                               files.log_file_path().string() + " \\(" + reason +
                               "\\); logging to standard error only.\n"
                               "[0-9-]{10} [0-9:]{8} \\| WARNING \\| varnok \\| "
                               "file_logging_test.cpp:[0-9]+ \\| 庄家\n"));
        EXPECT_FALSE(fs::is_regular_file(files.log_file_path()));
    }
}

}  // namespace
}  // namespace varnok::platform
