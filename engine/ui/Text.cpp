/*
 * Strips known rich-text tags by scanning the string once and skipping each tag whole. Only the
 * tag's name is checked, so its value and any matching closing tag do not matter.
 */
#include "engine/ui/Text.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kTagNames{"color", "b", "i", "size"};

// Length of the tag starting at `at`, or 0 when no known tag starts there.
std::size_t TagLength(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view body = text.substr(at + 1, close - at - 1);
    // A closing tag is matched by the same names: "</b>" gives 4, its full length with both
    // brackets.
    if (body.starts_with('/')) body.remove_prefix(1);
    // Without '=' find returns npos and substr takes the whole body, so "b" and "size=30" both
    // work.
    const std::string_view name = body.substr(0, body.find('='));
    for (auto known : kTagNames)
        if (name == known) return close - at + 1;
    return 0;
}

}  // namespace

std::string Text::PlainText() const {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t tag = text[i] == '<' ? TagLength(text, i) : 0;
        if (tag > 0) {
            i += tag;
            continue;
        }
        plain += text[i++];
    }
    return plain;
}

}  // namespace engine
