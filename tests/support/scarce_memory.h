#pragma once

#include <cstddef>

namespace kelmorath {

/// While it lives, the process's requests for this many bytes or more are refused, as by a system that has no more to
/// give: `new` throws `std::bad_alloc`. Only a program built with scarce_memory.cpp can be short of memory so.
class ScarceMemory {
public:
    explicit ScarceMemory(std::size_t refusedFrom);
    ScarceMemory(const ScarceMemory&) = delete;
    ~ScarceMemory();
};

} // namespace kelmorath
