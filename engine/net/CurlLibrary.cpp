/*
 * Opens libcurl at run time and fills a table of function pointers from it. Get runs Load once and
 * keeps the outcome, good or bad, for the rest of the process. Load tries the library names, looks
 * up the functions through Find and then initialises libcurl, so callers receive either a complete
 * table or null.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

struct Loaded {
    CurlLibrary library{};
    bool ok = false;
    std::string why;
};

// F is deduced from the slot, so the untyped address from dlsym is cast to exactly the type the
// table declares. On failure the slot is left as it was and why names the missing function.
template <class F>
bool Find(void* handle, const char* name, F& slot, std::string& why) {
    void* symbol = dlsym(handle, name);
    if (!symbol) {
        why = std::string("libcurl has no ") + name;
        return false;
    }
    slot = reinterpret_cast<F>(symbol);
    return true;
}

Loaded Load() {
    Loaded loaded;
    void* handle = nullptr;
    // The versioned name goes first because the plain one is often installed only with development
    // packages. RTLD_NOW resolves the library's symbols here, so a broken one fails now and not in
    // the middle of a transfer.
    for (const char* name : {"libcurl.so.4", "libcurl.so"})
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
        // dlerror reports the latest failure, so the text is about the last name tried. It may
        // return null, hence the fallback.
        const char* error = dlerror();
        loaded.why = std::string("libcurl could not be loaded: ") + (error ? error : "not found");
        Debug::LogError("[HttpClient] " + loaded.why + "; every request fails");
        return loaded;
    }
    CurlLibrary& l = loaded.library;
    std::string& why = loaded.why;
    // The && chain stops at the first missing function, so why names that one.
    loaded.ok = Find(handle, "curl_global_init", l.global_init, why) && Find(handle, "curl_easy_init", l.easy_init, why) &&
                Find(handle, "curl_easy_setopt", l.easy_setopt, why) && Find(handle, "curl_easy_getinfo", l.easy_getinfo, why) &&
                Find(handle, "curl_easy_strerror", l.easy_strerror, why) &&
                Find(handle, "curl_easy_cleanup", l.easy_cleanup, why) &&
                Find(handle, "curl_slist_append", l.slist_append, why) &&
                Find(handle, "curl_slist_free_all", l.slist_free_all, why) && Find(handle, "curl_multi_init", l.multi_init, why) &&
                Find(handle, "curl_multi_add_handle", l.multi_add_handle, why) &&
                Find(handle, "curl_multi_remove_handle", l.multi_remove_handle, why) &&
                Find(handle, "curl_multi_perform", l.multi_perform, why) &&
                Find(handle, "curl_multi_info_read", l.multi_info_read, why) &&
                Find(handle, "curl_multi_poll", l.multi_poll, why) && Find(handle, "curl_multi_cleanup", l.multi_cleanup, why);
    if (!loaded.ok) {
        Debug::LogError("[HttpClient] " + why + "; every request fails");
        return loaded;
    }
    // The library stays loaded to the end of the process, as a linked one would.
    l.global_init(CURL_GLOBAL_DEFAULT);
    return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(const char** why) {
    static std::once_flag once;
    static Loaded loaded;
    // Threads that arrive during the load wait here until it is done. Both the table and the
    // reason are static, so the pointers handed out stay valid after the call.
    std::call_once(once, [] { loaded = Load(); });
    if (why) *why = loaded.why.c_str();
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace engine
