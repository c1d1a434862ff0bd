#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// A value read for scenario checks; monostate when its owner is absent.
using InspectValue = std::variant<std::monostate, bool, int, double, std::string>;

// The registry of inspectable values ("MenuManager.LevelNum", "Vehicle.speed")
// that subsystems add as they are built and `expect value` reads.
class Inspector {
public:
    using Getter = std::function<InspectValue()>;
    static Inspector& Get();

    void Register(std::string name, Getter getter) { getters_[std::move(name)] = std::move(getter); }
    bool Has(const std::string& name) const { return getters_.contains(name); }
    InspectValue Read(const std::string& name) const;
    const std::map<std::string, Getter>& all() const { return getters_; }

    static std::string ToString(const InspectValue& value);

private:
    std::map<std::string, Getter> getters_;
};

}  // namespace engine
