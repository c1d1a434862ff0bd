#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `content` so that a crash at any moment leaves either
// the old file or the new one, never a torn one: the bytes go to
// "<path>.tmp", are flushed to disk, then renamed over the old file. Missing
// parent folders are created. On failure returns false, leaves the old file
// as it was and, when `error` is given, says why there.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

// The steps of WriteFileAtomically, in order, each reported once it is done.
enum class AtomicWriteStep { TemporaryCreated, TemporaryWritten, TemporarySynced, Renamed };
// Called after each step of every atomic write until reset with nullptr: a
// test stops the process there to prove what a crash at that moment leaves.
using AtomicWriteObserver = void (*)(AtomicWriteStep step);
void SetAtomicWriteObserver(AtomicWriteObserver observer);

// Renames a damaged file out of the way as "<path>.corrupt-<local time>"
// (with "-2", "-3"… when that name is taken) and returns the new name, or
// nothing when it could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

// The file's bytes, or nothing when it is missing, not a regular file or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
