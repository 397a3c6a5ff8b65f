/*
 * Reads whole files with a size limit and replaces or swaps files so that the change is durable. A
 * replacement goes from a temporary file in the same folder through a sync and a rename to a sync
 * of the folder. Failures travel in errno until the public functions turn them into exceptions or
 * empty results, so helpers must keep it intact.
 */
#include "common/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace varnok {
namespace {

bool write_all(int file, std::string_view bytes) {
    // A write may take only part of the bytes or be interrupted by a signal, so the loop goes on
    // with whatever is left.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// A rename lives in the folder, so only this makes it survive a power cut. A file system that cannot
/// sync a folder says so with EINVAL.
bool sync_folder_of(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    // Closing may overwrite errno, from which the callers build their exception.
    const int error = errno;
    ::close(handle);
    errno = error;
    return synced;
}

constexpr std::string_view UNFINISHED_START = ".";
constexpr std::string_view UNFINISHED_MARK = "~varnok-unfinished-";
/// What mkostemp puts in place of "XXXXXX".
constexpr std::size_t UNIQUE_PART = 6;

std::string unfinished_write_template(const std::filesystem::path& path) {
    const std::filesystem::path name =
        std::string(UNFINISHED_START) + path.filename().string() + std::string(UNFINISHED_MARK) + "XXXXXX";
    // The same folder means the same file system, without which the rename could not replace the
    // file in one step.
    return (path.parent_path() / name).string();
}

bool is_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool is_unfinished_write(std::string_view file_name) {
    const std::size_t fixed = UNFINISHED_START.size() + UNFINISHED_MARK.size() + UNIQUE_PART;
    // The fixed parts take 26 characters, so a name needs at least 27 to have something between
    // the dot and the mark.
    if (file_name.size() <= fixed || !file_name.starts_with(UNFINISHED_START)) return false;
    const std::string_view unique = file_name.substr(file_name.size() - UNIQUE_PART);
    file_name.remove_suffix(UNIQUE_PART);
    return file_name.ends_with(UNFINISHED_MARK) && std::ranges::all_of(unique, is_letter_or_digit);
}

std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > max_bytes) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails also when the file could not be opened or has shrunk since its size was taken. An
    // empty file gives an empty string, not nothing.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void atomic_write_bytes(const std::filesystem::path& path, std::string_view bytes) {
    std::string temporary = unfinished_write_template(path);
    // Writes the unique letters into `temporary` itself, which from here on holds the real name
    // for the rename or the unlink.
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) throw std::system_error(errno, std::generic_category(), path.string());

    // The order matters: renaming before the content is synced could leave the final name on
    // incomplete data after a power cut.
    const bool replaced =
        write_all(file, bytes) && ::fsync(file) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0;
    const int error = errno;
    ::close(file);
    if (!replaced) {
        ::unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), path.string());
    }
    if (!sync_folder_of(path)) throw std::system_error(errno, std::generic_category(), path.string());
}

bool exchange_files(const std::filesystem::path& first, const std::filesystem::path& second) {
    if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) != 0) return false;
    // One sync covers both names, since they have to be in the same folder.
    if (!sync_folder_of(first)) throw std::system_error(errno, std::generic_category(), first.string());
    return true;
}

}  // namespace varnok
