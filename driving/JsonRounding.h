#pragma once

// For the .cpp files that read and write the driving data; keep it out of other headers.

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/DataCheck.h"
#include "engine/core/Vector3.h"

namespace driving {

// Values as the data files keep them: to the centimetre or hundredth of a degree.
struct JsonRounding {
    static constexpr double kUnits = 100.0;
    // Bounds no city comes near, in metres from its origin and along a side.
    static constexpr float kMaxCoordinate = 10000;
    static constexpr float kMaxSize = 2000;
    static constexpr float kMaxHeading = 3600;  // degrees either way

    static double Round(float value) {
        const double r = std::round(static_cast<double>(value) * kUnits) / kUnits;
        return r == 0 ? 0.0 : r;  // never "-0.0"
    }
    static nlohmann::ordered_json Vector(engine::Vector3 v) {
        return nlohmann::ordered_json::array({Round(v.x), Round(v.y), Round(v.z)});
    }
    static float ReadCoordinate(const nlohmann::json& n) {
        return engine::DataCheck::Number(n, "a coordinate", -kMaxCoordinate, kMaxCoordinate);
    }
    // A position: three coordinates within the bounds.
    static engine::Vector3 ReadVector(const nlohmann::json& j) {
        const auto& v = Triple(j, "a position");
        return {ReadCoordinate(v[0]), ReadCoordinate(v[1]), ReadCoordinate(v[2])};
    }
    // A size: three sides above 0.
    static engine::Vector3 ReadSize(const nlohmann::json& j) {
        const auto& v = Triple(j, "a size");
        const auto c = [](const nlohmann::json& n) {
            return engine::DataCheck::PositiveNumber(n, "a side of a size", kMaxSize);
        };
        return {c(v[0]), c(v[1]), c(v[2])};
    }
    static float ReadHeading(const nlohmann::json& object, const char* key) {
        return engine::DataCheck::Float(object, key, -kMaxHeading, kMaxHeading);
    }

private:
    static const nlohmann::json& Triple(const nlohmann::json& j, const char* what) {
        if (!j.is_array() || j.size() != 3)
            throw std::invalid_argument(std::string(what) + " must be a list of 3 numbers");
        return j;
    }
};

}  // namespace driving
