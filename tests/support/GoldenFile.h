#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/AtomicFile.h"

namespace testing_support {

// How much of each text is shown either side of the first difference.
constexpr std::size_t kDifferenceContext = 40;

// The file's bytes; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) { return engine::ReadWholeFile(file).value_or(""); }

// Printable ASCII runs from the space to the last character before DEL.
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

// A byte printable on one line: control bytes and bytes above ASCII as escapes.
inline std::string EscapedByte(char c) {
    if (c == '\n') return "\\n";
    if (c == '\t') return "\\t";
    if (c == '\\') return "\\\\";
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= kFirstPrintable && byte < kDelete) return std::string(1, c);
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
    return hex;
}

inline std::string Escaped(const std::string& text) {
    std::string shown;
    for (const char c : text) shown += EscapedByte(c);
    return shown;
}

// Where two texts first part: `at`, the byte, on `line` at `column` (both
// from 1), and the start of what is shown of both, at most a context before.
struct FirstDifference {
    std::size_t at = 0;
    std::size_t line = 1;
    std::size_t column = 1;
    std::size_t shownFrom = 0;

    static FirstDifference Of(const std::string& a, const std::string& b) {
        const std::size_t common = std::min(a.size(), b.size());
        FirstDifference d;
        while (d.at < common && a[d.at] == b[d.at]) ++d.at;
        const std::size_t lineStart = d.at == 0 ? 0 : a.rfind('\n', d.at - 1) + 1;  // no newline before: npos + 1 is 0
        const auto before = a.begin() + static_cast<std::ptrdiff_t>(d.at);
        d.line = 1 + static_cast<std::size_t>(std::count(a.begin(), before, '\n'));
        d.column = 1 + d.at - lineStart;
        d.shownFrom = std::max(lineStart, d.at - std::min(d.at, kDifferenceContext));
        return d;
    }
    bool clipped() const { return column - 1 > at - shownFrom; }
    // What both texts share before the difference, as shown.
    std::string Lead(const std::string& text) const {
        return (clipped() ? "..." : "") + Escaped(text.substr(shownFrom, at - shownFrom));
    }
    // The rest of the difference's line in `text`, as shown.
    std::string Shown(const std::string& text) const {
        if (at >= text.size()) return Lead(text) + "<end of text>";
        const std::size_t lineEnd = std::min(text.find('\n', at), text.size());
        const std::size_t end = std::min(lineEnd, at + kDifferenceContext);
        return Lead(text) + Escaped(text.substr(at, end - at)) + (end < lineEnd ? "..." : "");
    }
};

// Passes when `actual` is `expected` byte for byte; otherwise says where they
// first part and shows both around it, a caret under the first difference.
inline ::testing::AssertionResult SameText(const std::string& actual, const std::string& expected,
                                           const std::string& expectedName = "expected") {
    if (actual == expected) return ::testing::AssertionSuccess();
    const FirstDifference d = FirstDifference::Of(actual, expected);
    const std::string actualName = "actual";
    const std::size_t width = std::max(expectedName.size(), actualName.size()) + 2;
    const auto labelled = [&](const std::string& name) {
        return name + ":" + std::string(width - name.size() - 1, ' ');
    };
    return ::testing::AssertionFailure() << "the texts differ from line " << d.line << ", column " << d.column
                                         << " (byte " << d.at << "; " << actualName << " " << actual.size()
                                         << " bytes, " << expectedName << " " << expected.size() << ")\n"
                                         << labelled(expectedName) << d.Shown(expected) << "\n"
                                         << labelled(actualName) << d.Shown(actual) << "\n"
                                         << std::string(width + d.Lead(actual).size(), ' ') << "^";
}

// Passes when `actual` is the file's bytes; an unreadable file fails as such.
inline ::testing::AssertionResult SameAsFile(const std::string& actual, const std::filesystem::path& file) {
    const auto expected = engine::ReadWholeFile(file);
    if (!expected) return ::testing::AssertionFailure() << "cannot read " << file.string();
    return SameText(actual, *expected, file.filename().string());
}

}  // namespace testing_support
