#include "platform/savefiles/file_logging.h"

#include <gmock/gmock.h>

#include <thread>

#include "common/files.h"
#include "common/text.h"
#include "tests/support/main/sandbox.h"

namespace varnok::platform {
namespace {

TEST(FileLogging, AppendsToAFileThatWasEmptied) {
    const SaveFiles files;
    const FileLogging logging = setup_file_logging(files);
    EXPECT_THAT(*read_file(files.log_file_path()), testing::HasSubstr("| INFO | root | "));

    test::write_file(files.log_file_path(), "start\n");
    LIB_LOG(debug, "below the level");
    LIB_LOG(warn, "庄家");
    EXPECT_THAT(*read_file(files.log_file_path()),
                testing::MatchesRegex("start\n[0-9-]{10} [0-9:]{8} \\| WARNING \\| varnok \\| "
                                      "file_logging_test.cpp:[0-9]+ \\| 庄家\n"));
}

TEST(FileLogging, RotatesIntoOneBackupWhileThreadsWrite) {
    const SaveFiles files;
    const FileLogging logging = setup_file_logging(files);
    const std::string message(1000, 'x');
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i)
            writers.emplace_back([&] {
                for (int line = 0; line < 600; ++line) APP_LOG(info, "{}", message);
            });
    }

    const std::string current = *read_file(files.log_file_path());
    const std::string backup = *read_file(files.log_file_path().string() + ".1");
    EXPECT_THAT(backup.size(), testing::AllOf(testing::Gt(998'000u), testing::Lt(1'000'000u)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.ensure_dir()), {}), 2);
    for (const std::string& line : split(trim(backup + current), '\n'))
        ASSERT_TRUE(line.ends_with(" | " + message));
}

}  // namespace
}  // namespace varnok::platform
