#pragma once

// For the .cpp files that load JSON data; keep it out of other headers.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Range checks for shipped data, used inside a ReadJsonFile reader. Each
// throws std::invalid_argument naming the field and the rule it breaks;
// Entry prefixes the entry being read and ReadJsonFile the file, so a load
// fails with one line such as
//   assets/buses.json: bus 3 (Coach): price is -5; it must be from 0 to 2147483647
// A loader refuses the whole file on the first broken rule: an entry left
// out would shift the indices the store and the scenes share.
class DataCheck {
public:
    using json = nlohmann::json;

    // An integer field (not a fraction, not a bool) within [min, max].
    static int Int(const json& object, const char* key, int min, int max);
    // A number field within [min, max].
    static float Float(const json& object, const char* key, float min, float max);
    // A number field above 0 and at most max (sizes, masses, durations).
    static float Positive(const json& object, const char* key, float max);
    // One number (an array element), `what` naming it in the message.
    static float Number(const json& value, const std::string& what, float min, float max);
    static float PositiveNumber(const json& value, const std::string& what, float max);
    // An array field holding min to max entries.
    static const json& Items(const json& object, const char* key, std::size_t min, std::size_t max);
    // The field, which must be there.
    static const json& Field(const json& object, const char* key);

    // Runs read(), giving any failure the entry's name.
    template <class Read>
    static auto Entry(const std::string& name, Read read) -> decltype(read()) {
        try {
            return read();
        } catch (const std::exception& failure) {
            throw std::invalid_argument(name + ": " + failure.what());
        }
    }
    // "bus 3 (Coach)": the kind, the index and the entry's "name" if it has one.
    static std::string EntryName(const std::string& kind, std::size_t index, const json& entry);
    // read(entry) for every entry of a list, each failure named by its entry.
    template <class Read>
    static auto Entries(const json& list, const std::string& kind, Read read) {
        std::vector<decltype(read(list.front()))> entries;
        for (std::size_t i = 0; i < list.size(); ++i)
            entries.push_back(Entry(EntryName(kind, i, list[i]), [&] { return read(list[i]); }));
        return entries;
    }
};

}  // namespace engine
