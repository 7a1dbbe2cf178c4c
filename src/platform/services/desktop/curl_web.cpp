/*
 * Fetches an address on a separate thread and posts the outcome to the answer queue. Get starts
 * the thread, Fetch sets up the request, and Transfer drives it so that a stop request can end it
 * early. The body and the error text share one field of the Response, told apart by its flag.
 */
#include "platform/services/desktop/curl_web.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace pup::desktop {
namespace {

constexpr long kTimeoutSeconds = 20;
// 1,048,576 bytes. A chunk that would pass this is refused whole, which fails the request.
constexpr size_t kLongestBody = 1 << 20;

// Taking less than was offered makes libcurl give up.
size_t Append(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLongestBody) return 0;
    body.append(bytes, count);
    return count;
}

CURLcode Transfer(CURL* request, const std::stop_token& stop) {
    constexpr int kLongestSleepMilliseconds = 1000;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    if (!driver || curl_multi_add_handle(driver.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;
    // Cuts a sleeping poll short when a stop is requested. Declared after the driver, so it is
    // unregistered before the driver is cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(driver.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
    int waiting = 0;
    const CURLMsg* ended = curl_multi_info_read(driver.get(), &waiting);
    // There is no message when the loop was left before the transfer ended, as after a stop.
    const CURLcode result = ended ? ended->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The handle belongs to the caller and must leave the driver before either is cleaned up.
    curl_multi_remove_handle(driver.get(), request);
    return result;
}

Web::Response Fetch(const std::string& address, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return {false, curl_easy_strerror(CURLE_FAILED_INIT)};
    std::string body;
    curl_easy_setopt(request.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "https");
    // Turns HTTP statuses of 400 and above into errors, so an error page is not taken for a body.
    curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps libcurl from using signals for timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a name lookup
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);
    const CURLcode result = Transfer(request.get(), stop);
    return {result == CURLE_OK, result == CURLE_OK ? body : curl_easy_strerror(result)};
}

}  // namespace

// Looks only for a running interface other than loopback. Nothing is sent, so a request may still
// fail.
bool CurlWeb::IsReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        reachable |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable;
}

void CurlWeb::Get(const std::string& address, std::function<void(Response)> answer) {
    // Here rather than on the threads, where two first requests would race to it.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The jthread supplies the stop token. Destroying the vector requests a stop and joins, so
    // `this` outlives the threads' use of it.
    requests.emplace_back([this, address, answer = std::move(answer)](std::stop_token stop) mutable {
        answers.Post(std::bind_front(std::move(answer), Fetch(address, stop)));
    });
}

}  // namespace pup::desktop
