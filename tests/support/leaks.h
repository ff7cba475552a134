// Keeping the graphics driver's own allocations out of the leak checker's count.
#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace tests {

// Allocations made while one lives are never reported as leaks. The graphics driver keeps what it allocates while it
// opens and draws its first frame, and frees none of it before the program ends, by which time it is no longer loaded.
struct LeaksNotCounted {
#ifdef __SANITIZE_ADDRESS__
  LeaksNotCounted() { __lsan_disable(); }
  ~LeaksNotCounted() { __lsan_enable(); }
#endif
};

}  // namespace tests
