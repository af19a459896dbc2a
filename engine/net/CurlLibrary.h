#pragma once
// libcurl, loaded on the first transfer rather than at start: a run that sends nothing does not pay
// for loading it and the thirty-odd libraries it pulls in (about a fifth of a start's CPU time).
#include <curl/curl.h>

namespace engine {

struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...);
    const char* (*easy_strerror)(CURLcode code);
    void (*easy_cleanup)(CURL* handle);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* handle);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* handle);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* queued);
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs, int* ready);
    CURLMcode (*multi_cleanup)(CURLM* multi);

    // Loaded and initialised once; null, with one error line, when it cannot be loaded. `why` says
    // what went wrong then.
    static const CurlLibrary* Get(const char** why = nullptr);
};

}  // namespace engine
