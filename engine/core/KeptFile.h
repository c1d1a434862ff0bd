#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

// A data file parsed once and kept for the run: a scene that loads the same
// table at every build shares the first parse. The file is parsed again when
// another file is asked for or when it changed on disk (its size or time of
// last change). A file that did not load is not kept, so the next ask reads
// it again and says why.
template <class T>
class KeptFile {
public:
    // load(file, error) parses the file; a non-empty error means it failed.
    template <class Load>
    std::shared_ptr<const T> Get(const std::filesystem::path& file, std::string& error, Load load) {
        const Stamp stamp = StampOf(file);
        std::lock_guard lock(mutex_);
        error.clear();
        if (kept_ && stamp.known && file == file_ && stamp == stamp_) return kept_;
        auto parsed = std::make_shared<const T>(load(file, error));
        if (!error.empty() || !stamp.known) return parsed;
        kept_ = parsed;
        file_ = file;
        stamp_ = stamp;
        return parsed;
    }

private:
    struct Stamp {
        bool known = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed{};
        bool operator==(const Stamp&) const = default;
    };

    static Stamp StampOf(const std::filesystem::path& file) {
        std::error_code sizeError;
        std::error_code timeError;
        Stamp stamp;
        stamp.size = std::filesystem::file_size(file, sizeError);
        stamp.changed = std::filesystem::last_write_time(file, timeError);
        stamp.known = !sizeError && !timeError;
        return stamp;
    }

    std::mutex mutex_;
    std::shared_ptr<const T> kept_;
    std::filesystem::path file_;
    Stamp stamp_;
};

}  // namespace engine
