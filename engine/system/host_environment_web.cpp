#include <emscripten.h>

#include <cstdint>
#include <cstdlib>

#include "engine/system/host_environment.h"

namespace engine {

namespace {

// A string the page's start-up script made on the heap (web/start.js),
// copied out; empty when the page offers no such hook.
std::string fromPage(const std::string& hook) {
    char* text = reinterpret_cast<char*>(std::uintptr_t(EM_ASM_INT(
        {
            var ask = Module[UTF8ToString($0)];
            return ask ? ask() : 0;
        },
        hook.c_str())));
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

}  // namespace

// What a browser tells a page: its language and what kind of device it is
// on. There is no machine id, so the identifier is made once and kept in
// the documents folder; and a page cannot close itself.
HostEnvironment HostEnvironment::current(const ProductNames& product) {
    HostEnvironment host;
    host.platformName = "Web";
    host.machineIdFile.clear();
    host.modelFile.clear();
    host.canExit = false;
    host.languageTag = fromPage(product.pageHooks + "Language");
    host.model = fromPage(product.pageHooks + "Model");
    return host;
}

}  // namespace engine
