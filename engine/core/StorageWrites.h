#pragma once

#include <cstdint>

namespace engine {

// Counts the writes that reached the data folder's files: a store commit, a
// whole file replaced. A host that must copy the folder to where it lasts
// (the browser's IndexedDB) copies it when the count moves. Safe from any
// thread, since the store commits on a thread of its own.
class StorageWrites {
public:
    static void Note();
    static std::uint64_t Count();
};

}  // namespace engine
