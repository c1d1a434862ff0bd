#pragma once

#include <string>
#include <vector>

namespace engine {

// What the game tells the front-end about itself, installed once at start-up,
// so that the front-end knows no game names: the buttons the back key
// clicks, the tag of the obstacles it paints as hazards, and the smallest
// control a finger can press.
struct FrontEndHints {
    std::vector<std::string> backButtons;  // object names, any scene
    std::string hazardTag;
    float minTouch = 0;  // canvas pixels, either side

    // The hints of this run (empty until Install).
    static const FrontEndHints& Current();
    static void Install(FrontEndHints hints);

    bool IsBackButton(const std::string& name) const;
    bool IsHazard(const std::string& tag) const { return !hazardTag.empty() && tag == hazardTag; }
};

}  // namespace engine
