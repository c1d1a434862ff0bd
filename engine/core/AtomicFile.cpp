/*
 * Writes, reads and sets aside whole files, using POSIX calls where the order of disk writes
 * matters. A replacement goes through create, write, fsync, close, rename and folder sync; a
 * failure before the rename removes the temporary, so the target changes only once a complete copy
 * exists. Failures come back as return values, and the writing path also passes up a reason. The
 * step observer is one pointer shared by the whole process, with no locking.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

#include "engine/core/StorageWrites.h"

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;

AtomicWriteObserver observer = nullptr;

void Reached(AtomicWriteStep step) {
    if (observer) observer(step);
}
constexpr int kFirstAsideSuffix = 2;

// The result is false in every case, so a caller can report and leave in one return statement; a
// null `error` drops the text.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// Reads errno, so it has to run before any other call that could change it.
std::string Describe(const char* step, const std::filesystem::path& path) {
    return fmt::format("{} {}: {}", step, path.string(), std::strerror(errno));
}

// write may accept fewer bytes than offered: if 4 of 10 are taken, the loop offers the remaining
// 6. A signal before any byte is written only causes a retry.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndSync(const std::filesystem::path& file, std::string_view content, std::string* error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) return Fail(error, Describe("cannot create", file));
    Reached(AtomicWriteStep::TemporaryCreated);
    const bool written = WriteAll(fd, content);
    if (written) Reached(AtomicWriteStep::TemporaryWritten);
    // The bytes must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at missing content.
    if (!written || ::fsync(fd) != 0) {
        // Built before close, which may overwrite errno.
        const std::string why = Describe("cannot write", file);
        ::close(fd);
        return Fail(error, why);
    }
    if (::close(fd) != 0) return Fail(error, Describe("cannot close", file));
    Reached(AtomicWriteStep::TemporarySynced);
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced costs only that.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent, which means the working folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return Fail(error, fmt::format("cannot create {}: {}", folder.string(), ec.message()));

    std::filesystem::path temporary = path;
    // Staying beside the target keeps both names on one file system, which an atomic rename needs.
    temporary += ".tmp";
    if (!WriteAndSync(temporary, content, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string why = Describe("cannot replace", path);
        ::unlink(temporary.c_str());
        return Fail(error, why);
    }
    Reached(AtomicWriteStep::Renamed);
    SyncFolder(folder);
    StorageWrites::Note();
    return true;
}

void SetAtomicWriteObserver(AtomicWriteObserver next) { observer = next; }

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path) {
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    std::filesystem::path base = path;
    base += ".corrupt-" + stamp;
    std::filesystem::path aside = base;
    std::error_code ec;
    // Each round starts again from the base name, so suffixes replace one another: "-2", then
    // "-3", not "-2-3".
    for (int suffix = kFirstAsideSuffix; std::filesystem::exists(aside, ec); ++suffix) {
        aside = base;
        aside += fmt::format("-{}", suffix);
    }
    std::filesystem::rename(path, aside, ec);
    if (ec) return std::nullopt;
    return aside;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return content;
}

}  // namespace engine
