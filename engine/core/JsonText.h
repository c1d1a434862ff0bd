#pragma once

// For the .cpp files that read JSON; keep it out of other headers.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/TextExcerpt.h"

namespace engine {

// Every JSON the game reads (shipped data, the deployment settings, the save
// file, values in the store) goes through Parse, which refuses a document
// nested deeper than kDeepest: copying, comparing or printing such a value
// recurses once per level and would overflow the stack. Excerpt shows a value
// in an error line as its first few characters, however large it is.
class JsonText {
public:
    // Objects and arrays nested in each other: far more than anything the
    // game writes or ships (a few levels), far fewer than would strain the stack.
    static constexpr int kDeepest = 64;

    enum class Failure { None, Malformed, TooDeep };

    // The document `input` holds (a string, a stream), or a discarded value
    // with `failure` set.
    template <class Json = nlohmann::json, class Input>
    static Json Parse(Input&& input, Failure& failure) {
        bool tooDeep = false;
        using Event = typename Json::parse_event_t;
        const typename Json::parser_callback_t limit = [&tooDeep](int depth, Event event, Json&) {
            const bool opens = event == Event::object_start || event == Event::array_start;
            tooDeep = tooDeep || (opens && depth >= kDeepest);
            return !tooDeep;
        };
        Json document = Json::parse(std::forward<Input>(input), limit, false);
        failure = tooDeep ? Failure::TooDeep : document.is_discarded() ? Failure::Malformed : Failure::None;
        if (failure != Failure::None) document = Json(Json::value_t::discarded);
        return document;
    }

    // What is wrong with a document that failed, as the end of a sentence
    // naming it: "is not JSON", "nests deeper than 64 levels".
    static std::string Why(Failure failure);

    // The value as compact JSON, cut after kExcerptLength characters with "...".
    template <class Json>
    static std::string Excerpt(const Json& value) {
        std::string text;
        Append(value, text);
        return TextExcerpt(std::move(text));
    }

private:
    // Stops as soon as the excerpt is long enough, so a huge value costs no
    // more than a small one, and recurses at most kExcerptLength levels (each
    // level adds a bracket).
    template <class Json>
    static void Append(const Json& value, std::string& text) {
        if (text.size() > kExcerptLength) return;
        if (value.is_string()) {
            const auto& string = value.template get_ref<const typename Json::string_t&>();
            text += Quoted<Json>(string.substr(0, kExcerptLength + 1));
            return;
        }
        if (!value.is_structured()) {
            text += value.dump();
            return;
        }
        text += value.is_array() ? '[' : '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && text.size() <= kExcerptLength; ++it) {
            if (!first) text += ',';
            first = false;
            if (value.is_object()) text += Quoted<Json>(it.key()) + ':';
            Append(*it, text);
        }
        text += value.is_array() ? ']' : '}';
    }

    // A cut may part a UTF-8 sequence; the broken end shows as a replacement.
    template <class Json>
    static std::string Quoted(const std::string& string) {
        return Json(string).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace engine
