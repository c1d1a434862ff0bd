/*
 * Turns marked-up UTF-8 into runs of one style each. Parse walks the bytes, gathering plain text
 * in a buffer and keeping a stack of styles whose top is the current look. A tag that ApplyTag
 * accepts ends the run gathered so far; any other text, refused tags included, goes into the
 * buffer. Each run is decoded to code points as it is flushed.
 */
#include "frontend/RichText.h"

#include <charconv>
#include <optional>

namespace frontend {
namespace {

constexpr float kChannelMax = 255;
constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kRgbaDigits = 8;
constexpr std::size_t kDigitsPerChannel = 2;
constexpr int kHexBase = 16;

struct NamedColor {
    std::string_view name;
    engine::Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},        {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},     {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
};

// Names are tried first and must match exactly: "Red" is no name, and with three letters no hex
// colour either.
bool ParseColor(std::string_view value, engine::Color& color) {
    for (const auto& named : kNamedColors)
        if (named.name == value) return color = named.color, true;
    return RichText::ParseHexColor(value, color);
}

struct Style {
    engine::Color color;
    int size;
    bool bold;
};

std::optional<float> HexChannel(std::string_view digits) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, kHexBase);
    // Both digits must be used up: in "4G" parsing stops after the 4, so the channel is refused.
    if (ec != std::errc{} || ptr != digits.data() + digits.size()) return std::nullopt;
    return static_cast<float>(value) / kChannelMax;
}

// Applies one tag to the style stack; false when the tag is not known.
bool ApplyTag(std::string_view tag, std::vector<Style>& styles) {
    if (tag == "/color" || tag == "/b" || tag == "/size" || tag == "/i") {
        // Any closing tag takes off the newest style, whatever opened it. The base style stays, so
        // back() is valid even after a surplus closing tag.
        if (styles.size() > 1) styles.pop_back();
        return true;
    }
    // Starts from the current style, so an inner tag changes one property and inherits the rest.
    Style next = styles.back();
    if (tag == "b") {
        next.bold = true;
    } else if (tag == "i") {
        // Italics are drawn upright: only the regular and bold faces are loaded.
    } else if (tag.starts_with("color=")) {
        if (!ParseColor(tag.substr(6), next.color)) return false;
    } else if (tag.starts_with("size=")) {
        const auto digits = tag.substr(5);
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), next.size);
        // The whole value must be a number: "size=12px" is refused and stays as text.
        if (ec != std::errc{} || ptr != digits.data() + digits.size()) return false;
    } else {
        return false;
    }
    styles.push_back(next);
    return true;
}

}  // namespace

bool RichText::ParseHexColor(std::string_view hex, engine::Color& color) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != kRgbDigits && hex.size() != kRgbaDigits) return false;
    // Alpha starts at 1, which is what six digits leave it at. "#FF8000" gives 1, 128/255 (about
    // 0.5), 0 and 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * kDigitsPerChannel < hex.size(); ++i) {
        const auto value = HexChannel(hex.substr(i * kDigitsPerChannel, kDigitsPerChannel));
        if (!value) return false;
        channels[i] = *value;
    }
    // Written only once every channel has parsed, so a failure leaves the caller's colour alone.
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::u32string RichText::DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow. For C3 A9 it is one: C3 & 1F is 3, and 3 << 6
        // | 29 gives E9, the letter é.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        // The bounds test stops at the end of the text when the last sequence is cut short.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, engine::Color color, int size) {
    std::vector<Style> styles{{color, size, false}};
    std::vector<Run> runs;
    std::string pending;
    // Runs end only at a tag, a line break or the end of the text, never inside a multi-byte
    // character, so each can be decoded by itself.
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& s = styles.back();
        runs.push_back({DecodeUtf8(pending), s.color, s.size, s.bold});
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            flush();
            runs.push_back({U"\n", styles.back().color, styles.back().size, styles.back().bold});
            continue;
        }
        const auto close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            // The tag is tried on a copy because flush still needs the old style for the text
            // before it.
            std::vector<Style> trial = styles;
            if (ApplyTag(text.substr(i + 1, close - i - 1), trial)) {
                flush();
                styles = std::move(trial);
                // The loop's own increment then steps past the '>'.
                i = close;
                continue;
            }
        }
        // Of a refused tag only the '<' is taken here, and scanning goes on right behind it. In
        // "a<b<b>c" the first '<' yields the unknown tag "b<b", yet the real <b> after it still
        // makes the c bold.
        pending.push_back(text[i]);
    }
    flush();
    return runs;
}

}  // namespace frontend
