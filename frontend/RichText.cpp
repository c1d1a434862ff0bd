/*
 * Splits marked-up UTF-8 text into runs of one style each. Read scans the bytes once, gathers
 * plain ones in pending_ and keeps the open tags as a stack of styles; a known tag or a newline
 * first flushes the gathered bytes into a run under the style on top. ReadTag decides what a tag
 * does, with the colour parsers behind it.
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
    {"black", {0, 0, 0, 1}},           {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}},    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},         {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
};

// Names match exactly, case included, and are tried before hex. color is written only on success.
bool ParseColor(std::string_view value, engine::Color& color) {
    for (const auto& named : kNamedColors)
        if (named.name == value) return color = named.color, true;
    return RichText::ParseHexColor(value, color);
}

using Style = RichText::Style;

// The whole pair must parse: 80 gives 128 / 255, about 0.5, while 7G stops at the G and gives
// none.
std::optional<float> HexChannel(std::string_view digits) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, kHexBase);
    if (ec != std::errc{} || ptr != digits.data() + digits.size()) return std::nullopt;
    return static_cast<float>(value) / kChannelMax;
}

// What one tag does to the style stack: a closing tag pops it, an opening
// one pushes the style it makes; none when the tag is not known.
struct TagChange {
    bool pop = false;
    Style push{};
};

std::optional<TagChange> ReadTag(std::string_view tag, const Style& top) {
    // Closing tags are not paired with their openers: each takes off the latest style, so a /b
    // after b and i ends the i.
    if (tag == "/color" || tag == "/b" || tag == "/size" || tag == "/i") return TagChange{true, top};
    // A tag changes one field of this copy. An i tag pushes it untouched, so that its closing tag
    // has an entry of its own to pop.
    Style next = top;
    if (tag == "b") {
        next.bold = true;
    } else if (tag == "i") {
        // Italics are drawn upright: only the regular and bold faces are loaded.
    } else if (tag.starts_with("color=")) {
        if (!ParseColor(tag.substr(6), next.color)) return std::nullopt;
    } else if (tag.starts_with("size=")) {
        const auto digits = tag.substr(5);
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), next.size);
        if (ec != std::errc{} || ptr != digits.data() + digits.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    return TagChange{false, next};
}

// Appends the code points of UTF-8 `text` to `out`.
void AppendUtf8(std::string_view text, std::u32string& out) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // For the bytes E2 82 AC the lead announces 2 more and keeps its low 4 bits, 2; adding 6
        // bits from each gives 20AC. The loop below also stops at the end of text, so a sequence
        // cut short is not read past it.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

}  // namespace

bool RichText::ParseHexColor(std::string_view hex, engine::Color& color) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != kRgbDigits && hex.size() != kRgbaDigits) return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * kDigitsPerChannel < hex.size(); ++i) {
        const auto value = HexChannel(hex.substr(i * kDigitsPerChannel, kDigitsPerChannel));
        if (!value) return false;
        channels[i] = *value;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::u32string RichText::DecodeUtf8(std::string_view text) {
    std::u32string out;
    AppendUtf8(text, out);
    return out;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, engine::Color color, int size) {
    RichText parser;
    const auto runs = parser.Read(text, color, size);
    return {runs.begin(), runs.end()};
}

// Hands out the next slot with the top style and empty text. Slots from earlier Reads are reused
// with their strings' storage, so used_, not runs_.size(), counts the valid ones. The reference
// lasts until a later call grows runs_.
RichText::Run& RichText::NextRun() {
    if (used_ == runs_.size()) runs_.emplace_back();
    Run& run = runs_[used_++];
    const Style& s = styles_.back();
    run.text.clear();
    run.color = s.color;
    run.size = s.size;
    run.bold = s.bold;
    return run;
}

void RichText::Flush() {
    // Two tags in a row, or a tag at the start, make no empty run.
    if (pending_.empty()) return;
    AppendUtf8(pending_, NextRun().text);
    pending_.clear();
}

// The span points into runs_, so it holds only until the next Read or the end of this object;
// Parse copies it for that reason.
std::span<const RichText::Run> RichText::Read(std::string_view text, engine::Color color, int size) {
    used_ = 0;
    styles_.assign(1, {color, size, false});
    pending_.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            Flush();
            NextRun().text.push_back(U'\n');
            continue;
        }
        const auto close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            // An unknown tag is shown as text: only its '<' is taken here and the scan goes on
            // behind it, so a known tag inside it still counts.
            if (const auto change = ReadTag(text.substr(i + 1, close - i - 1), styles_.back())) {
                Flush();
                // The base style at the bottom is never popped, so a stray closing tag leaves the
                // style as it is and back() stays valid.
                if (!change->pop)
                    styles_.push_back(change->push);
                else if (styles_.size() > 1)
                    styles_.pop_back();
                i = close;
                continue;
            }
        }
        pending_.push_back(text[i]);
    }
    Flush();
    return {runs_.data(), used_};
}

}  // namespace frontend
