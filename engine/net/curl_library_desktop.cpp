/*
 * Opens libcurl at run time and fills a table of pointers to its functions. curlLibrary() runs
 * loadCurl() once and keeps the result, null included, so a failed load is not tried again. The
 * reason for a failure goes into curlLoadError, which curlLibraryError() hands out and which stays
 * empty until a load has failed.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/net/curl_library.h"
#include "engine/system/shared_library.h"

namespace engine {

namespace {

// The soname of the libcurl the headers are from (Debian's libcurl4).
constexpr const char* CURL_SONAME = "libcurl.so.4";

std::string curlLoadError;

const CurlLibrary* loadCurl() {
    static CurlLibrary library;
    CurlLibrary& l = library;
    SharedLibrary so(CURL_SONAME);
    decltype(&curl_global_init) globalInit = nullptr;
    // The chain stops at the first symbol that is not found, which can leave the table half
    // filled; returning null keeps callers from using it.
    const bool complete =
        so.isOpen() && so.find("curl_global_init", globalInit) && so.find("curl_easy_init", l.easyInit) &&
        so.find("curl_easy_setopt", l.easySetopt) && so.find("curl_easy_getinfo", l.easyGetinfo) &&
        so.find("curl_easy_perform", l.easyPerform) && so.find("curl_easy_cleanup", l.easyCleanup) &&
        so.find("curl_easy_strerror", l.easyStrerror) && so.find("curl_multi_init", l.multiInit) &&
        so.find("curl_multi_add_handle", l.multiAddHandle) &&
        so.find("curl_multi_remove_handle", l.multiRemoveHandle) && so.find("curl_multi_perform", l.multiPerform) &&
        so.find("curl_multi_info_read", l.multiInfoRead) && so.find("curl_multi_poll", l.multiPoll) &&
        so.find("curl_multi_cleanup", l.multiCleanup);
    if (!complete) {
        curlLoadError = so.error();
        return nullptr;
    }
    // Global initialisation has to succeed before any handle is made, and this is its one call, so
    // globalInit stays out of the table.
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
