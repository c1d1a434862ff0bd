#pragma once

#include <cstddef>
#include <string>

namespace engine {

// How much of a bad value an error line shows.
inline constexpr std::size_t kExcerptLength = 40;

// `text` itself when it is at most `length` bytes long, else its start
// (never parting a UTF-8 sequence) and "...".
std::string TextExcerpt(std::string text, std::size_t length = kExcerptLength);

}  // namespace engine
