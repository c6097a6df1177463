/*
 * Loads a library with dlopen and finds its functions, keeping the reason for a failure in error_.
 */
#include <dlfcn.h>

#include "engine/system/shared_library.h"

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
    const char* why = dlerror();
    error_ = why ? why : "cannot load " + soname_;
}

void* SharedLibrary::symbol(const char* name) {
    void* found = handle_ ? dlsym(handle_, name) : nullptr;
    // A library that never opened keeps its load error.
    if (handle_ && !found) error_ = soname_ + " has no " + name;
    return found;
}

}  // namespace engine
