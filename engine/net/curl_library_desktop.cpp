#include <dlfcn.h>

#include <string>

#include "engine/core/log.h"
#include "engine/net/curl_library.h"

namespace engine {

namespace {

// The soname of the libcurl the headers are from (Debian's libcurl4).
constexpr const char* CURL_SONAME = "libcurl.so.4";

std::string curlLoadError;

template <typename Function>
bool findCurlFunction(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) curlLoadError = std::string(CURL_SONAME) + " has no " + name;
    return function != nullptr;
}

const CurlLibrary* loadCurl() {
    static CurlLibrary library;
    void* handle = dlopen(CURL_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        curlLoadError = why ? why : std::string("cannot load ") + CURL_SONAME;
        return nullptr;
    }
    decltype(&curl_global_init) globalInit = nullptr;
    CurlLibrary& l = library;
    const bool complete = findCurlFunction(handle, "curl_global_init", globalInit) &&
                          findCurlFunction(handle, "curl_easy_init", l.easyInit) &&
                          findCurlFunction(handle, "curl_easy_setopt", l.easySetopt) &&
                          findCurlFunction(handle, "curl_easy_getinfo", l.easyGetinfo) &&
                          findCurlFunction(handle, "curl_easy_perform", l.easyPerform) &&
                          findCurlFunction(handle, "curl_easy_cleanup", l.easyCleanup) &&
                          findCurlFunction(handle, "curl_easy_strerror", l.easyStrerror) &&
                          findCurlFunction(handle, "curl_multi_init", l.multiInit) &&
                          findCurlFunction(handle, "curl_multi_add_handle", l.multiAddHandle) &&
                          findCurlFunction(handle, "curl_multi_remove_handle", l.multiRemoveHandle) &&
                          findCurlFunction(handle, "curl_multi_perform", l.multiPerform) &&
                          findCurlFunction(handle, "curl_multi_info_read", l.multiInfoRead) &&
                          findCurlFunction(handle, "curl_multi_poll", l.multiPoll) &&
                          findCurlFunction(handle, "curl_multi_cleanup", l.multiCleanup);
    if (!complete) return nullptr;
    if (const CURLcode init = globalInit(CURL_GLOBAL_DEFAULT); init != CURLE_OK) {
        curlLoadError = std::string("cannot initialise libcurl: ") + l.easyStrerror(init);
        return nullptr;
    }
    return &library;
}

}  // namespace

const CurlLibrary* curlLibrary() {
    static const CurlLibrary* const library = [] {
        const CurlLibrary* loaded = loadCurl();
        if (!loaded) log::notice("HTTP", curlLoadError + "; every request fails");
        return loaded;
    }();
    return library;
}

const char* curlLibraryError() { return curlLoadError.c_str(); }

}  // namespace engine
