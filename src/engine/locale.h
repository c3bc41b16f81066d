#pragma once

#include <clocale>

namespace kelmorath {

/// The C locale on the calling thread for as long as it lives, and then the thread's own again. A host may have set
/// the process's locale (a JVM's launcher sets it from the environment), and what the game reads, writes, shows and
/// decides must not follow it: a decimal comma would change every number that a library reads or writes as text.
/// Only this thread is touched, never the process's locale, which belongs to the host.
class CLocale {
public:
    CLocale();
    ~CLocale();
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    locale_t outer_;
};

} // namespace kelmorath
