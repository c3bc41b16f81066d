// The global `new` and `delete`, with a limit on the size of a request. Built into a program, it is set by a
// ScarceMemory; preloaded into another, by REFUSE_MEMORY_FROM (bytes) once REFUSE_MEMORY_AFTER such requests have
// been granted.

#include "support/scarce_memory.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Constant, so that whatever is made before the environment is read is granted.
constinit std::atomic<std::size_t> refusedFrom = SIZE_MAX;
constinit std::atomic<std::size_t> grantedFirst = 0;
constinit thread_local std::size_t refusedHereFrom = SIZE_MAX;

std::size_t fromEnvironment(const char* name, std::size_t otherwise) {
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : otherwise;
}

[[maybe_unused]] const bool environmentRead = [] {
    grantedFirst = fromEnvironment("REFUSE_MEMORY_AFTER", 0);
    refusedFrom = fromEnvironment("REFUSE_MEMORY_FROM", SIZE_MAX);
    return true;
}();

void* take(std::size_t bytes) noexcept {
    if (bytes >= refusedFrom || bytes >= refusedHereFrom) {
        std::size_t left = grantedFirst;
        while (left > 0 && !grantedFirst.compare_exchange_weak(left, left - 1)) {
        }
        if (left == 0) return nullptr;
    }
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void* takeOrThrow(std::size_t bytes) {
    void* memory = take(bytes);
    if (!memory) throw std::bad_alloc();
    return memory;
}

} // namespace

namespace kelmorath {

ScarceMemory::ScarceMemory(std::size_t bytes, Threads threads) : threads_(threads) {
    if (threads == Threads::This) {
        refusedHereFrom = bytes;
    } else {
        refusedFrom = bytes;
    }
}

ScarceMemory::~ScarceMemory() {
    if (threads_ == Threads::This) {
        refusedHereFrom = SIZE_MAX;
    } else {
        refusedFrom = SIZE_MAX;
    }
}

} // namespace kelmorath

// NOLINTBEGIN(misc-new-delete-overloads): the aligned forms are left to the run time, which pairs them itself
void* operator new(std::size_t bytes) {
    return takeOrThrow(bytes);
}
void* operator new[](std::size_t bytes) {
    return takeOrThrow(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return take(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return take(bytes);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// NOLINTEND(misc-new-delete-overloads)
