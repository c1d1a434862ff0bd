/*
 * Replaces the global operator new and delete and installs Bullet's allocation hooks, so requests
 * pass through Note, which tallies them while counting is on. Start zeroes both tallies and turns
 * counting on; Stop turns it off and returns them. Memory comes from malloc or aligned_alloc on
 * every path, which is why each release is a plain free.
 */
#include "CountingAllocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so operator new can use these even when another static initialiser
// allocates early in startup.
std::atomic<bool> counting{false};
std::atomic<std::uint64_t> programAllocations{0};
std::atomic<std::uint64_t> bulletAllocations{0};

void Note(std::atomic<std::uint64_t>& tally = programAllocations) {
    if (counting.load(std::memory_order_relaxed)) tally.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
    Note();
    // malloc(0) may return null, which would be taken for a failure here, so a zero size asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Note();
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment, which C11 asks of aligned_alloc: 100
    // bytes at 64 become 128.
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}

void* BulletAllocate(std::size_t size, int alignment) {
    Note(bulletAllocations);
    const auto align = static_cast<std::size_t>(alignment);
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void BulletFree(void* p) { std::free(p); }

// Before any Bullet object exists, so every block Bullet frees is one of ours.
[[maybe_unused]] const bool bulletCounted = [] {
    btAlignedAllocSetCustomAligned(BulletAllocate, BulletFree);
    return true;
}();

}  // namespace

namespace counting_allocator {

void Start() {
    programAllocations = 0;
    bulletAllocations = 0;
    counting = true;
}

Counts Stop() {
    counting = false;
    return {programAllocations, bulletAllocations};
}

}  // namespace counting_allocator

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
// A nothrow request is counted too, and failure comes back as null instead of an exception.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Note();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Note();
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
