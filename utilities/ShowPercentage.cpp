/*
 * Writes the slider's value times 100 into the label, so it suits a slider running from 0 to 1.
 */
#include "utilities/ShowPercentage.h"

#include <fmt/format.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace utilities {
namespace {

constexpr float kPercent = 100;

}  // namespace

void ShowPercentage::OValueChange(const engine::Slider& slider) {
    if (!Percent_txt) return;
    Percent_txt->text = fmt::format("{:.0f}%", slider.value() * kPercent);
}

}  // namespace utilities
