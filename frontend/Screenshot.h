#pragma once

#include <filesystem>
#include <string>

namespace frontend {

class AdOverlay;

// The current frame drawn by the software renderer on a memory surface of
// the canvas size and saved as a PNG; needs no display. Missing folders of
// the path are made.
class Screenshot {
public:
    static bool Save(const std::filesystem::path& file, const AdOverlay& ads, std::string& error);
};

}  // namespace frontend
