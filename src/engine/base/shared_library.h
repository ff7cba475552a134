// A system library that is loaded when it is first needed. The codecs, the HTTP client and the desktop's services each
// bring dozens of libraries with them; linking them would cost more than the rest of the start-up.
//
// List the functions in a struct; each keeps the name and the type that the library's header gives it:
//
//   struct Zip : SharedLibrary {
//     Zip() : SharedLibrary("libz.so.1") {}
//     LIBRARY_FUNCTION(inflate);
//   };
//   if (const Zip* zip = LoadLibrary<Zip>()) zip->inflate(...);
#pragma once

#define LIBRARY_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))

namespace engine {

class SharedLibrary {
 public:
  // False, with the reason in the log, when the library or one of its functions is missing.
  bool IsUsable() const { return _usable; }

 protected:
  explicit SharedLibrary(const char* soname);

  // Also finds the functions of the libraries that this one depends on.
  void* Find(const char* function);

 private:
  void* _handle;
  bool _usable;
};

// Null when the library is not usable. Any thread may ask. A library stays loaded for the life of the process.
template <class Library>
const Library* LoadLibrary() {
  static const Library library;
  return library.IsUsable() ? &library : nullptr;
}

}  // namespace engine
