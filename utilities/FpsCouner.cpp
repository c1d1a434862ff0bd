#include "utilities/FpsCouner.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace utilities {

FpsCouner& FpsCouner::ShowOn(engine::Text& label) {
    auto& counter = label.gameObject().AddComponent<FpsCouner>();
    counter.fps_txt = &label;
    return counter;
}

void FpsCouner::Update() {
    const engine::Time& time = engine::Time::Get();
    const float delta = time.deltaTime();
    timeleft -= delta;
    // A stopped clock (time scale 0) adds no sample rather than a division by zero.
    if (delta > 0) accum += time.timeScale() / delta;
    ++frames;
    if (timeleft <= 0) {
        fps = accum / static_cast<float>(frames);
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }
    if (fps_txt) fps_txt->text = fmt::format("{:.2f}", fps);
}

}  // namespace utilities
