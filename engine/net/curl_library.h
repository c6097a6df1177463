#pragma once

#include <curl/curl.h>

namespace engine {

/// libcurl's functions, looked up when the network is first used instead of
/// linked: loading libcurl and what it brings along (TLS, compression, name
/// lookup, some thirty libraries) takes longer than the first frame does, and
/// the first frame does not need any of it.
struct CurlLibrary {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_cleanup) multiCleanup;
};

/// The library, loaded and initialised on the first call; null when it
/// cannot be loaded, which the first call reports in one printed line. It
/// stays loaded for the rest of the run.
const CurlLibrary* curlLibrary();

/// Why curlLibrary() is null, for the failed exchanges it leaves behind.
const char* curlLibraryError();

}  // namespace engine
