/*
 * Cuts an overlong string at a character boundary; the dots come on top of the limit.
 */
#include "engine/core/TextExcerpt.h"

namespace engine {
namespace {

constexpr unsigned char kUtf8ContinuationMask = 0xC0;
constexpr unsigned char kUtf8Continuation = 0x80;

bool Continues(char c) { return (static_cast<unsigned char>(c) & kUtf8ContinuationMask) == kUtf8Continuation; }

}  // namespace

std::string TextExcerpt(std::string text, std::size_t length) {
    if (text.size() <= length) return text;
    // With length 2, the 3-byte "aé" has a continuation byte at 2, so end drops to 1.
    std::size_t end = length;
    while (end > 0 && Continues(text[end])) --end;
    text.resize(end);
    return text + "...";
}

}  // namespace engine
