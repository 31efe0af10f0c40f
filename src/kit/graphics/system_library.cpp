/*
 * Turns a failed dlopen or dlsym into an exception that carries the loader's own message.
 */
#include "kit/graphics/system_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace kpt::kit {

// With RTLD_LAZY, functions are bound at their first call.
SystemLibrary::SystemLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_LAZY)) {
  if (handle_ == nullptr) throw std::runtime_error(dlerror());
}

void* SystemLibrary::Find(const char* symbol) const {
  void* const address = dlsym(handle_, symbol);
  if (address == nullptr) throw std::runtime_error(dlerror());
  return address;
}

}  // namespace kpt::kit
