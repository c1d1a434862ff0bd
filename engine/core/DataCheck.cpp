/*
 * Checks JSON values against bounds and either returns them in the type asked for or throws.
 * Lookups by key go through Field, then share their check with the variants that take a bare
 * value: WholeNumber for integers, Checked for floats. Messages quote the offending value as an
 * excerpt, and no value is clamped or replaced by a default.
 */
#include "engine/core/DataCheck.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "engine/core/JsonText.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(const std::string& message) { throw std::invalid_argument(message); }

std::string Shown(const nlohmann::json& value) { return JsonText::Excerpt(value); }

// Bounds are tested as double, before narrowing: with max 1, 1.00000001 is refused although it
// would round to 1 as a float. With aboveMin, a value equal to min fails too.
float Checked(const nlohmann::json& value, const std::string& what, float min, float max, bool aboveMin) {
    if (!value.is_number()) Refuse(fmt::format("{} is {}, not a number", what, Shown(value)));
    const double number = value.get<double>();
    const bool fits = std::isfinite(number) && (aboveMin ? number > min : number >= min) && number <= max;
    if (fits) return static_cast<float>(number);
    if (aboveMin) Refuse(fmt::format("{} is {}; it must be above {:g} and at most {:g}", what, Shown(value), min, max));
    Refuse(fmt::format("{} is {}; it must be from {:g} to {:g}", what, Shown(value), min, max));
}

}  // namespace

// The type is checked first because find on a non-object just reports nothing found, which would
// read as a missing field. The reference points into `object` and lives no longer than it.
const nlohmann::json& DataCheck::Field(const json& object, const char* key) {
    if (!object.is_object()) Refuse(fmt::format("{} is read from {}, which is not an object", key, Shown(object)));
    const auto found = object.find(key);
    if (found == object.end()) Refuse(fmt::format("{} is missing", key));
    return *found;
}

int DataCheck::Int(const json& object, const char* key, int min, int max) {
    return WholeNumber(Field(object, key), key, min, max);
}

// A number written with a fraction, even 3.0, is stored as floating point and refused.
int DataCheck::WholeNumber(const json& value, const std::string& what, int min, int max) {
    if (!value.is_number_integer()) Refuse(fmt::format("{} is {}, not a whole number", what, Shown(value)));
    // Unsigned beyond the signed range is out of range whatever the bounds
    // (read as signed it would wrap, 2^64 - 1 to -1).
    const bool huge = value.is_number_unsigned() &&
                      (max < 0 || value.get<std::uint64_t>() > static_cast<std::uint64_t>(max));
    // A huge value is replaced by one just past max, in 64 bits so that the largest int does not
    // overflow: with max 100, 2^64 - 1 becomes 101 and fails the test below.
    const std::int64_t number = huge ? std::int64_t{max} + 1 : value.get<std::int64_t>();
    if (number < min || number > max)
        Refuse(fmt::format("{} is {}; it must be from {} to {}", what, Shown(value), min, max));
    return static_cast<int>(number);
}

float DataCheck::Float(const json& object, const char* key, float min, float max) {
    return Checked(Field(object, key), key, min, max, false);
}

float DataCheck::Positive(const json& object, const char* key, float max) {
    return Checked(Field(object, key), key, 0, max, true);
}

float DataCheck::Number(const json& value, const std::string& what, float min, float max) {
    return Checked(value, what, min, max, false);
}

float DataCheck::PositiveNumber(const json& value, const std::string& what, float max) {
    return Checked(value, what, 0, max, true);
}

// Accepts an entry of any type, since it names entries not yet checked; without a string "name"
// the result is just "bus 3".
std::string DataCheck::EntryName(const std::string& kind, std::size_t index, const json& entry) {
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    const bool named = entry.is_object() && name != entry.end() && name->is_string();
    return fmt::format("{} {}{}", kind, index, named ? " (" + TextExcerpt(name->get<std::string>()) + ")" : "");
}

// Both bounds are inclusive, so equal ones demand an exact length. The elements themselves are
// left to the caller.
const nlohmann::json& DataCheck::Items(const json& object, const char* key, std::size_t min, std::size_t max) {
    const json& value = Field(object, key);
    if (!value.is_array()) Refuse(fmt::format("{} is {}, not a list", key, Shown(value)));
    if (value.size() < min || value.size() > max)
        Refuse(fmt::format("{} holds {} entries; it may hold {} to {}", key, value.size(), min, max));
    return value;
}

}  // namespace engine
