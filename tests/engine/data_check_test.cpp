/*
 * Feeds small JSON documents to the data checks and compares the text of what they throw with the
 * exact message expected. A shared helper turns a throw into a string, so passing and failing
 * documents sit in one table. The messages are compared whole, so a change of wording in a check
 * has to be made here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/DataCheck.h"

namespace {

using engine::DataCheck;
using nlohmann::json;

// The message a check throws on `document`, or "" when it passes.
std::string Refusal(const std::function<void()>& check) {
    // Only exceptions derived from std::exception become text; anything else thrown goes on to the
    // test framework.
    try {
        check();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return "";
}

TEST(DataCheckTest, NumbersOutsideTheirRuleAreRefusedWithFieldValueAndRule) {
    struct Case {
        const char* document;
        std::function<void(const json&)> check;
        const char* message;
    };
    const auto price = [](const json& j) { DataCheck::Int(j, "price", 0, 100); };
    // This range is open at the bottom and closed at the top: 0 is refused, while 2 itself passes.
    const auto radius = [](const json& j) { DataCheck::Positive(j, "radius", 2); };
    const auto items = [](const json& j) { DataCheck::Items(j, "list", 1, 2); };
    // A range of one value, which -1 passes. 18446744073709551615 is the largest unsigned 64-bit
    // number and would turn into -1 if it were cast to signed, so it must be compared before any
    // such cast.
    const auto none = [](const json& j) { DataCheck::Int(j, "stop", -1, -1); };
    // This check is handed the value itself and not a field of an object, so its name is a label
    // used just for the message.
    const auto step = [](const json& j) { DataCheck::WholeNumber(j[0], "a step", -1, 9); };
    const Case cases[] = {
        {R"({"price": 100})", price, ""},
        {R"({"price": -5})", price, "price is -5; it must be from 0 to 100"},
        {R"({"price": 18446744073709551615})", price, "price is 18446744073709551615; it must be from 0 to 100"},
        {R"({"price": 2.5})", price, "price is 2.5, not a whole number"},
        {R"({"price": true})", price, "price is true, not a whole number"},
        {R"({"cost": 3})", price, "price is missing"},
        {R"([3])", price, "price is read from [3], which is not an object"},
        {R"({"radius": 2})", radius, ""},
        {R"({"radius": 0})", radius, "radius is 0; it must be above 0 and at most 2"},
        {R"({"radius": 1e300})", radius, "radius is 1e+300; it must be above 0 and at most 2"},
        {R"({"radius": "big"})", radius, "radius is \"big\", not a number"},
        {R"({"list": [1, 2, 3]})", items, "list holds 3 entries; it may hold 1 to 2"},
        {R"({"list": {}})", items, "list is {}, not a list"},
        {R"({"stop": -1})", none, ""},
        {R"({"stop": 18446744073709551615})", none, "stop is 18446744073709551615; it must be from -1 to -1"},
        {R"([9])", step, ""},
        {R"([10])", step, "a step is 10; it must be from -1 to 9"},
        {R"([1.5])", step, "a step is 1.5, not a whole number"},
    };
    for (const auto& c : cases) {
        const json document = json::parse(c.document);
        EXPECT_EQ(Refusal([&] { c.check(document); }), c.message) << c.document;
    }
}

TEST(DataCheckTest, EntriesNameTheEntryThatFailed) {
    // Entries are counted from 0, so the failing third one is bus 2. The second has no name and
    // still passes, since a name only adds to the message.
    const json list = json::parse(R"([{"name": "Coach", "price": 1}, {"price": 2}, {"name": "Tram", "price": -1}])");
    const auto read = [](const json& entry) { return DataCheck::Int(entry, "price", 0, 10); };
    EXPECT_EQ(Refusal([&] { DataCheck::Entries(list, "bus", read); }),
              "bus 2 (Tram): price is -1; it must be from 0 to 10");
    const json good = json::parse(R"([{"price": 1}, {"price": 2}])");
    // What the reader returns for each entry is collected in the order of the list.
    EXPECT_EQ(DataCheck::Entries(good, "bus", read), (std::vector<int>{1, 2}));
}

}  // namespace
