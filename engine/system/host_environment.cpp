/*
 * Gathers the process's environment variables into a HostEnvironment and looks them up by name, an
 * unset one reading as empty.
 */
#include "engine/system/host_environment.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

namespace engine {

HostEnvironment HostEnvironment::current() {
    HostEnvironment host;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "XDG_DATA_HOME", "HOME"}) {
        if (const char* value = ::getenv(name)) host.variables[name] = value;
    }
    // An empty HOME counts as missing too, so both cases ask the password database.
    if (host.variable("HOME").empty()) {
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) host.variables["HOME"] = user->pw_dir;
    }
    return host;
}

std::string HostEnvironment::variable(const std::string& name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? std::string() : found->second;
}

}  // namespace engine
