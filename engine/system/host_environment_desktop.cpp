#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include "engine/system/host_environment.h"

namespace engine {

// The process's environment, HOME from the password database when unset.
HostEnvironment HostEnvironment::current(const ProductNames&) {
    HostEnvironment host;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "XDG_DATA_HOME", "HOME"}) {
        if (const char* value = ::getenv(name)) host.variables[name] = value;
    }
    if (host.variable("HOME").empty()) {
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) host.variables["HOME"] = user->pw_dir;
    }
    return host;
}

}  // namespace engine
