/*
 * Bounds an image's fill as it is stored: 1.3 becomes 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine
