#pragma once

#include <cstddef>

namespace kelmorath {

/// While it lives, the process's requests for this many bytes or more are refused, as by a system that has no more to
/// give: `new` throws `std::bad_alloc`. Only a program built with scarce_memory.cpp can be short of memory so.
class ScarceMemory {
public:
    /// Only the thread that makes it, such as the frame loop, or every thread.
    enum class Threads { This, All };

    explicit ScarceMemory(std::size_t refusedFrom, Threads threads = Threads::All);
    ScarceMemory(const ScarceMemory&) = delete;
    ~ScarceMemory();

private:
    Threads threads_;
};

} // namespace kelmorath
