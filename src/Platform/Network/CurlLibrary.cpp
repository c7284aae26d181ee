/*
 * Loads libcurl at run time and looks up each function by name, into a pointer typed from curl's
 * own header. Open() returns an object with all functions found and the library initialised, or
 * throws. The users share that object, and the destructor, run when the last one lets go, undoes
 * only the steps that were reached.
 */
#include "Platform/Network/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Platform {

namespace {

/// The name that the package of the development files links against.
constexpr const char* CURL_LIBRARY = "libcurl.so.4";

// The pointer's type comes from the field passed in, so nothing but the call itself ties that
// field to the right name. A missing function is reported here instead of being called through
// null later.
template <class Function>
void Find(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function)
        throw std::runtime_error(std::string("Cannot use the network: ") + CURL_LIBRARY + " has no " + name);
}

} // namespace

std::shared_ptr<const CurlLibrary> CurlLibrary::Open() {
    // Owned from the start, so that a throw further down runs the destructor. The constructor is
    // private, which rules out make_shared.
    std::shared_ptr<CurlLibrary> curl(new CurlLibrary());
    // Kept loaded to the end: the libraries that it brings may have left handlers to run at exit.
    curl->library = ::dlopen(CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!curl->library)
        throw std::runtime_error(std::string("Cannot use the network: ") + ::dlerror());
    Find(curl->library, curl->globalInit, "curl_global_init");
    Find(curl->library, curl->globalCleanup, "curl_global_cleanup");
    Find(curl->library, curl->easyInit, "curl_easy_init");
    Find(curl->library, curl->easyCleanup, "curl_easy_cleanup");
    Find(curl->library, curl->easySetopt, "curl_easy_setopt");
    Find(curl->library, curl->easyGetinfo, "curl_easy_getinfo");
    Find(curl->library, curl->easyPerform, "curl_easy_perform");
    Find(curl->library, curl->easyStrerror, "curl_easy_strerror");
    Find(curl->library, curl->multiInit, "curl_multi_init");
    Find(curl->library, curl->multiCleanup, "curl_multi_cleanup");
    Find(curl->library, curl->multiAddHandle, "curl_multi_add_handle");
    Find(curl->library, curl->multiRemoveHandle, "curl_multi_remove_handle");
    Find(curl->library, curl->multiPerform, "curl_multi_perform");
    Find(curl->library, curl->multiPoll, "curl_multi_poll");
    Find(curl->library, curl->multiInfoRead, "curl_multi_info_read");
    Find(curl->library, curl->slistAppend, "curl_slist_append");
    Find(curl->library, curl->slistFreeAll, "curl_slist_free_all");
    Find(curl->library, curl->mimeInit, "curl_mime_init");
    Find(curl->library, curl->mimeFree, "curl_mime_free");
    Find(curl->library, curl->mimeAddpart, "curl_mime_addpart");
    Find(curl->library, curl->mimeName, "curl_mime_name");
    Find(curl->library, curl->mimeData, "curl_mime_data");
    Find(curl->library, curl->mimeFilename, "curl_mime_filename");
    Find(curl->library, curl->mimeType, "curl_mime_type");
    if (curl->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw std::runtime_error("Cannot use the network: libcurl does not start");
    // Set only after success, so that a failed start is not paired with a global cleanup.
    curl->started = true;
    return curl;
}

CurlLibrary::~CurlLibrary() {
    if (started)
        globalCleanup();
    // Because of RTLD_NODELETE, this gives up the handle but leaves the library's code in memory.
    if (library)
        ::dlclose(library);
}

} // namespace Platform
