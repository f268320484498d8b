/*
 * Sends form posts through libcurl's multi interface without blocking. `post` sets up a handle and
 * queues it; the transfer then moves on only during calls of `poll`, which has to be called again
 * and again while requests are open. A request stays in the list until its transfer ends, and then
 * its callback gets the body or nothing. One that cannot be set up calls back at once, from inside
 * `post`.
 */
#include "platform/https.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vorlane {
namespace {

constexpr std::size_t kLargestReply = 1024 * 1024;

std::size_t receive(char* data, std::size_t size, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl abort the transfer, so an oversized reply ends
    // as a failed request and not as a cut-off text.
    if (body.size() + size * count > kLargestReply) return 0;
    body.append(data, size * count);
    return size * count;
}

std::string escaped(CURL* handle, const std::string& text) {
    char* raw = curl_easy_escape(handle, text.c_str(), static_cast<int>(text.size()));
    std::string result = raw ? raw : "";
    curl_free(raw);
    return result;
}

std::string contentOf(const char* file) {
    std::ifstream in(file ? file : "", std::ios::binary);
    return (std::ostringstream() << in.rdbuf()).str();
}

/// The library's own bundle, which holds the system's certificates, followed by those of `file`.
std::string systemCertificatesAnd(CURL* handle, const std::string& file) {
    char* system = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CAINFO, &system);
    return contentOf(system) + "\n" + contentOf(file.c_str());
}

}  // namespace

CurlHttps::CurlHttps(std::string alsoTrusted, long timeoutMilliseconds)
    : alsoTrusted_(std::move(alsoTrusted)), timeoutMilliseconds_(timeoutMilliseconds) {}

CurlHttps::~CurlHttps() {
    // Each handle must leave the multi handle before it is cleaned up, and the multi handle goes
    // last. Requests still open are dropped without a call to their `done`.
    for (const Request& request : requests_) {
        curl_multi_remove_handle(multi_, request.handle);
        curl_easy_cleanup(request.handle);
    }
    if (multi_) curl_multi_cleanup(multi_);
}

void CurlHttps::post(const std::string& url, const Form& form, Done done) {
    // The library starts with the first request, so that a launch does not pay for it.
    CURL* handle = curl_easy_init();
    if (handle && !multi_) multi_ = curl_multi_init();
    if (!handle || !multi_) {
        curl_easy_cleanup(handle);
        return done(std::nullopt);
    }
    std::string fields;
    for (const auto& [name, value] : form) {
        fields += (fields.empty() ? "" : "&") + escaped(handle, name) + "=" + escaped(handle, value);
    }
    // libcurl keeps the address of `body`, so requests sit in a list, whose elements stay put
    // while others come and go.
    Request& request = requests_.emplace_back(Request{handle, std::move(done), {}});
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, fields.c_str());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMilliseconds_);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request.body);
    if (!alsoTrusted_.empty()) {
        if (trusted_.empty()) trusted_ = systemCertificatesAnd(handle, alsoTrusted_);
        // The blob is not copied, so `trusted_` is filled once and must stay unchanged while a
        // request is open.
        curl_blob blob{trusted_.data(), trusted_.size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_multi_add_handle(multi_, handle);
}

void CurlHttps::poll() {
    if (requests_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* handle = message->easy_handle;
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        const bool replied = message->data.result == CURLE_OK && status / 100 == 2;
        curl_multi_remove_handle(multi_, handle);
        const auto found = std::ranges::find(requests_, handle, &Request::handle);
        // The request leaves the list and its handle is freed before the callback runs, so the
        // callback may post again.
        const Request request = std::move(*found);
        requests_.erase(found);
        curl_easy_cleanup(handle);
        request.done(replied ? std::optional(request.body) : std::nullopt);
    }
}

}  // namespace vorlane
