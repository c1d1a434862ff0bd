#pragma once

#include <string>

namespace shell {

// The stored level progress, "levels" (parking) and "levels2" (driving).
// No writer stores a negative value; a damaged or edited store that holds
// one reads as no progress, so the first level stays open.
class Progress {
public:
    static constexpr const char* kParking = "levels";
    static constexpr const char* kDriving = "levels2";

    static int Read(const std::string& key);
};

}  // namespace shell
