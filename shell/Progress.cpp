#include "shell/Progress.h"

#include <algorithm>

#include "engine/core/PrefsStore.h"

namespace shell {

int Progress::Read(const std::string& key) { return std::max(0, engine::PrefsStore::Get().GetInt(key)); }

void Progress::UnlockNext(const std::string& key, int last) {
    const int progress = Read(key);
    if (progress < last) engine::PrefsStore::Get().SetInt(key, progress + 1);
}

}  // namespace shell
