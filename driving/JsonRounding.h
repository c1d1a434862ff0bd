#pragma once

// For the .cpp files that write the driving data; keep it out of other headers.

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"

namespace driving {

// Values as the data files keep them: to the centimetre or hundredth of a degree.
struct JsonRounding {
    static constexpr double kUnits = 100.0;

    static double Round(float value) {
        const double r = std::round(static_cast<double>(value) * kUnits) / kUnits;
        return r == 0 ? 0.0 : r;  // never "-0.0"
    }
    static nlohmann::ordered_json Vector(engine::Vector3 v) {
        return nlohmann::ordered_json::array({Round(v.x), Round(v.y), Round(v.z)});
    }
    static engine::Vector3 ReadVector(const nlohmann::json& j) {
        return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
    }
};

}  // namespace driving
