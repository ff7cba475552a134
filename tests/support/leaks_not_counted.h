// For what the graphics driver allocates while it opens and draws its first frame, and frees only after the program
// has unloaded it: the leak checker is told not to count it.
#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace tests {

// Allocations made while one lives are never reported as leaks.
struct LeaksNotCounted {
#ifdef __SANITIZE_ADDRESS__
  LeaksNotCounted() { __lsan_disable(); }
  ~LeaksNotCounted() { __lsan_enable(); }
#endif
};

}  // namespace tests
