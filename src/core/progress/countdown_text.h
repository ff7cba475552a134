// Countdowns as the screens show them. Fractions of a second are dropped, and a negative time reads as zero.
#pragma once

#include <string>

namespace core {

// "02:59:58"; whole days are left out.
std::string HoursMinutesSeconds(double seconds);

// "01:05"; whole hours are left out.
std::string MinutesSeconds(double seconds);
// The time left of the UTC day, as "02:59:58".
std::string UntilUtcMidnight();

}  // namespace core
