/*
 * Reads a stored progress number, raising negatives to zero: -3 gives 0.
 */
#include "shell/Progress.h"

#include <algorithm>

#include "engine/core/PrefsStore.h"

namespace shell {

int Progress::Read(const std::string& key) { return std::max(0, engine::PrefsStore::Get().GetInt(key)); }

}  // namespace shell
