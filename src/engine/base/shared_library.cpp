/*
 * Opens a library at run time and looks up its functions, turning unusable at the first failure.
 */
#include "engine/base/shared_library.h"

#include <dlfcn.h>

#include "engine/base/log.h"

namespace engine {

SharedLibrary::SharedLibrary(const char* soname)
    : _handle(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)), _usable(_handle != nullptr) {
  if (!_usable) LogWarning("Cannot load {}", dlerror());
}

void* SharedLibrary::Find(const char* function) {
  // After one missing function the rest are not looked up, so the log gets a single warning.
  if (!_usable) return nullptr;
  void* address = dlsym(_handle, function);
  _usable = address != nullptr;
  if (!_usable) LogWarning("Cannot load {}", dlerror());
  return address;
}

}  // namespace engine
