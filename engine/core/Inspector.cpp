/*
 * Looks up named values by running their registered getters at the moment of reading, and turns
 * the results into text.
 */
#include "engine/core/Inspector.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace engine {

Inspector& Inspector::Get() { return Engine::Current().inspector(); }

// An unknown name gives monostate, the same answer as a getter whose owner is absent.
InspectValue Inspector::Read(const std::string& name) const {
    const auto it = getters_.find(name);
    return it == getters_.end() ? InspectValue{} : it->second();
}

std::string Inspector::ToString(const InspectValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "(absent)"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        // Keeps six significant digits: 0.5 gives "0.5" and 1234567.0 gives "1.23457e+06".
        std::string operator()(double d) const { return fmt::format("{:g}", d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace engine
