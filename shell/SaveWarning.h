#pragma once

namespace shell {

// When the store cannot be written (a read-only file or folder), a strip at
// the bottom of every scene tells the player that progress will not be
// saved. It lives in the objects kept across loads and takes no input.
class SaveWarning {
public:
    static constexpr const char* kText = "Progress will not be saved: the save file cannot be written";

    // Places the strip once, if the running store loses progress.
    static void PlaceIfNeeded();
};

}  // namespace shell
