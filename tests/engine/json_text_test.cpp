/*
 * Checks that JsonText::Parse refuses text nested deeper than kDeepest and tells this apart from
 * malformed text, that Excerpt keeps only the start of a value, and that DataCheck quotes such an
 * excerpt in its error. Two helpers build nested arrays and objects of a chosen depth.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DataCheck.h"
#include "engine/core/JsonText.h"

namespace {

using engine::JsonText;
using Failure = JsonText::Failure;
using nlohmann::json;

// Nested(2, "7") gives "[[7]]".
std::string Nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

// NestedObjects(2) gives {"a":{"a":1}}; each opening is five characters long.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(static_cast<std::size_t>(depth), '}');
}

TEST(JsonTextTest, DocumentsNestedBeyondTheLimitAreRefusedWithoutRecursing) {
    struct Case {
        std::string name;
        std::string text;
        Failure failure;
    };
    // Too deep wins over malformed, because the limit is passed before the break is reached. The
    // million objects are cut at 5,000,000 characters, which is exactly their openings. The broken
    // arrays keep 100,000 openings and 50,000 closings before the wrong brace.
    const Case cases[] = {
        {"flat", R"({"order":[0,1,2]})", Failure::None},
        {"at the limit", Nested(JsonText::kDeepest, "7"), Failure::None},
        {"objects at the limit", NestedObjects(JsonText::kDeepest), Failure::None},
        {"one past the limit", Nested(JsonText::kDeepest + 1, "7"), Failure::TooDeep},
        {"objects past the limit", NestedObjects(JsonText::kDeepest + 1), Failure::TooDeep},
        {"a hundred thousand arrays", Nested(100000), Failure::TooDeep},
        {"a million objects, never closed", NestedObjects(1000000).substr(0, 5000000), Failure::TooDeep},
        {"deep and then broken", Nested(100000).substr(0, 150000) + "}", Failure::TooDeep},
        {"shallow and broken", "[1,2", Failure::Malformed},
        {"empty", "", Failure::Malformed},
    };
    for (const auto& c : cases) {
        Failure failure = Failure::None;
        const json document = JsonText::Parse(c.text, failure);
        EXPECT_EQ(failure, c.failure) << c.name;
        // A refused text gives a discarded value, so a caller can tell it from a valid document,
        // even from null.
        EXPECT_EQ(document.is_discarded(), c.failure != Failure::None) << c.name;
    }
    EXPECT_EQ(JsonText::Why(Failure::TooDeep), "nests deeper than 64 levels");
}

TEST(JsonTextTest, AnExcerptShowsTheStartOfAValueHoweverLargeItIs) {
    struct Case {
        json value;
        std::string excerpt;
    };
    json many = json::array();
    for (int i = 0; i < 1000000; ++i) many.push_back(i);
    json wide = json::object();
    for (int i = 0; i < 100000; ++i) wide["key" + std::to_string(i)] = i;
    // An excerpt holds at most 40 bytes before the dots. A quote and 38 letters make 39, so a
    // two-byte letter would end at 41 and is left out; after 37 letters the first one ends at 40
    // and stays. Object keys come out sorted as text, so key10 and key100 follow key1.
    const Case cases[] = {
        {json(5), "5"},
        {json("short"), "\"short\""},
        {json::parse(R"({"a":[1,{"b":null}]})"), R"({"a":[1,{"b":null}]})"},
        {many, "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,1..."},
        {wide, R"({"key0":0,"key1":1,"key10":10,"key100":1...)"},
        {json(std::string(1000000, 'x')), "\"" + std::string(39, 'x') + "..."},
        {json::parse(Nested(JsonText::kDeepest)), std::string(40, '[') + "..."},
        // A cut inside a two-byte letter leaves the whole letter out.
        {json(std::string(38, 'a') + "\xc3\xa9"), "\"" + std::string(38, 'a') + "..."},
        {json(std::string(37, 'a') + "\xc3\xa9\xc3\xa9"), "\"" + std::string(37, 'a') + "\xc3\xa9..."},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonText::Excerpt(c.value), c.excerpt);
}

// What DataCheck shows of a bad value is the excerpt, not the value.
TEST(JsonTextTest, ARefusalShowsAnExcerptOfTheBadValue) {
    json document{{"price", json(std::string(1000000, '9'))}};
    try {
        engine::DataCheck::Int(document, "price", 0, 1);
        // Reached only if Int does not throw.
        ADD_FAILURE() << "a string price passed";
    } catch (const std::exception& failure) {
        EXPECT_EQ(std::string(failure.what()), "price is \"" + std::string(39, '9') + "..., not a whole number");
    }
}

}  // namespace
