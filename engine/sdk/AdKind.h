#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

enum class AdKind { Banner, Mrec, Interstitial, Rewarded, AppOpen };

inline constexpr int kAdKindCount = 5;

// Names as scenario scripts write them ("ads fill rewarded off").
inline constexpr std::array<const char*, kAdKindCount> kAdKindNames{"banner", "mrec", "interstitial", "rewarded",
                                                                    "appopen"};

inline const char* AdKindName(AdKind kind) { return kAdKindNames[static_cast<std::size_t>(kind)]; }

inline std::optional<AdKind> AdKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < kAdKindNames.size(); ++i)
        if (name == kAdKindNames[i]) return static_cast<AdKind>(i);
    return std::nullopt;
}

// The kinds that cover the screen and take the app to the background while they show.
inline constexpr bool IsFullScreen(AdKind kind) { return kind != AdKind::Banner && kind != AdKind::Mrec; }

}  // namespace engine
