#pragma once

#include <filesystem>
#include <string>

namespace frontend {

class AdOverlay;

// The current frame drawn by the GL renderer into its offscreen canvas (the
// window's, or a display-less one when there is no window) and saved as a
// PNG of the canvas size. Missing folders of the path are made.
class Screenshot {
public:
    static bool Save(const std::filesystem::path& file, const AdOverlay& ads, std::string& error);
};

}  // namespace frontend
