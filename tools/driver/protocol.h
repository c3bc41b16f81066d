#pragma once

#include "driver/driver.h"

#include <iosfwd>

namespace kelmorath {

/// Carries out one line of a script (docs/driver.md), and answers with the events so far, which it clears, and
/// a closing line. False if the line was bad.
bool execute(Driver& driver, const std::string& line, std::ostream& answers);

/// Takes the game down, and answers with the events of its end, such as a last write of the store that failed.
void finish(Driver& driver, std::ostream& answers);

} // namespace kelmorath
