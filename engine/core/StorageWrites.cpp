/*
 * Adds to and reads one process-wide atomic with relaxed ordering, so the count synchronises no
 * other memory.
 */
#include "engine/core/StorageWrites.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> writes{0};

}  // namespace

void StorageWrites::Note() { writes.fetch_add(1, std::memory_order_relaxed); }

std::uint64_t StorageWrites::Count() { return writes.load(std::memory_order_relaxed); }

}  // namespace engine
