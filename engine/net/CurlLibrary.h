#pragma once
// libcurl, loaded on the first transfer rather than at start: a run that sends nothing does not pay
// for loading it and the thirty-odd libraries it pulls in (about a fifth of a start's CPU time).
#include <curl/curl.h>

namespace engine {

struct CurlLibrary {
    // Typed from libcurl's own declarations, so a slot cannot drift from the function it holds.
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_cleanup) multi_cleanup;

    // Loaded and initialised once; null, with one error line, when it cannot be loaded. `why` says
    // what went wrong then.
    static const CurlLibrary* Get(const char** why = nullptr);
};

}  // namespace engine
