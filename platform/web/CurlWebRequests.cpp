/*
 * Carries each request from Post to a finished response. Post sets up a libcurl handle, adds it to
 * the multi handle and files its Transfer under that handle; Poll lets libcurl work, and Finish
 * copies the outcome into the response the caller already holds. A request that cannot start waits
 * in refused_ instead and ends at the next Poll, so callers see both kinds finish the same way. A
 * Transfer must outlive its handle, which keeps pointers into it.
 */
#include "platform/web/CurlWebRequests.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Log.h"

namespace engine {
namespace {

constexpr const char* kAllowedProtocols = "http,https";

// libcurl's global state is set up once per process, before the first handle.
bool CurlReady() {
    // The outcome is kept for the life of the process, so a failed start is logged once and not
    // tried again.
    static const bool ready = [] {
        const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (result != CURLE_OK) {
            Log::Error(std::string("Web requests unavailable: ") + curl_easy_strerror(result));
        }
        return result == CURLE_OK;
    }();
    return ready;
}

// Hosts reached without the user's proxy: the loopback, where a local
// statistics server listens, and whatever no_proxy names (libcurl reads no_proxy
// only when it is not told the hosts itself).
std::string DirectHosts() {
    constexpr const char* kLoopback = "localhost,127.0.0.1,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            // "*" stands for every host only when it stands alone.
            return std::string(value) == "*" ? value : std::string(kLoopback) + "," + value;
        }
    }
    return kLoopback;
}

// A limit of zero would mean no limit to libcurl: at least a millisecond, and
// at most a year, which still fits its long.
long ToMilliseconds(double seconds) {
    constexpr double kYearMilliseconds = 365.0 * 86'400'000;
    const double milliseconds = seconds * 1000.0;
    // 2.5 seconds give 2500, while 0.0004 seconds, zero and negative limits all give 1.
    return milliseconds >= 1 ? std::lround(std::min(milliseconds, kYearMilliseconds)) : 1;
}

// Marks the response done last, when its reason is already in place.
void NetworkError(WebResponse& response, std::string errorText) {
    response.networkError = true;
    response.errorText = std::move(errorText);
    response.done = true;
}

}  // namespace

CurlWebRequests::CurlWebRequests(double timeLimitSeconds)
    : timeLimitMilliseconds_(ToMilliseconds(timeLimitSeconds)), directHosts_(DirectHosts()) {
    // If libcurl did not start, multi_ stays null and Post refuses every request.
    if (CurlReady()) {
        multi_ = curl_multi_init();
    }
}

CurlWebRequests::~CurlWebRequests() {
    CompleteRefused();
    for (auto& [easy, transfer] : transfers_) {
        NetworkError(*transfer->response, "Request cancelled: the web service shut down");
        Release(*transfer);
    }
    // Release leaves the map alone so that the loop above can walk it; the Transfers go only now,
    // after their handles, and the multi handle goes last, once it holds no transfers.
    transfers_.clear();
    if (multi_ != nullptr) {
        curl_multi_cleanup(multi_);
    }
}

std::shared_ptr<const WebResponse> CurlWebRequests::Post(const std::string& url,
                                                         const WebForm& form) {
    if (multi_ == nullptr) {
        return Refuse("Web requests unavailable: libcurl did not start");
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->response = std::make_shared<WebResponse>();
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        return Refuse("Web request not started: libcurl has no handle to spare");
    }
    // Until the handle has joined the multi handle, a failure cleans it up directly; Release would
    // also try to remove it from there.
    if (const CURLcode result = Configure(*transfer, url, form.Encoded()); result != CURLE_OK) {
        curl_easy_cleanup(transfer->easy);
        return Refuse(std::string("Web request not started: ") + curl_easy_strerror(result));
    }
    if (const CURLMcode result = curl_multi_add_handle(multi_, transfer->easy);
        result != CURLM_OK) {
        curl_easy_cleanup(transfer->easy);
        return Refuse(std::string("Web request not started: ") + curl_multi_strerror(result));
    }
    // Both are taken out first, because moving the transfer into the map leaves the local pointer
    // null.
    std::shared_ptr<const WebResponse> response = transfer->response;
    CURL* easy = transfer->easy;
    transfers_.emplace(easy, std::move(transfer));
    return response;
}

CURLcode CurlWebRequests::Configure(Transfer& transfer, const std::string& url,
                                    const std::string& form) const {
    // The options are applied in the order listed. The size must precede the posted fields, since
    // libcurl copies them during that call and needs the length by then; the copy is needed
    // because the encoded form is a temporary of Post. The write target and error buffer are
    // pointers into the Transfer, which therefore lives on the heap at a fixed address.
    CURL* easy = transfer.easy;
    // libcurl's default content type for posted fields is the URL-encoded form.
    const CURLcode results[] = {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str()),
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols),
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols),
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L),
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L),
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L),
        // Time limits through signals would interrupt the game's own thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(easy, CURLOPT_NOPROXY, directHosts_.c_str()),
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeLimitMilliseconds_),
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size())),
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str()),
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlWebRequests::KeepBody),
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer),
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error),
    };
    // Every option has been tried by now; the first failure in list order is the one reported.
    const auto failed = std::find_if(std::begin(results), std::end(results),
                                     [](CURLcode r) { return r != CURLE_OK; });
    return failed == std::end(results) ? CURLE_OK : *failed;
}

std::size_t CurlWebRequests::KeepBody(char* data, std::size_t size, std::size_t count,
                                      void* transfer) {
    auto& into = *static_cast<Transfer*>(transfer);
    const std::size_t bytes = size * count;
    // A body of exactly the limit still passes. The chunk that would exceed it is dropped whole,
    // and the flag lets Finish name the real cause.
    if (into.body.size() + bytes > kBodyLimitBytes) {
        // Taking less than offered makes libcurl abort the transfer.
        into.tooLong = true;
        return 0;
    }
    into.body.append(data, bytes);
    return bytes;
}

// The response goes back unfinished; CompleteRefused fills it in at the next Poll or at shutdown.
std::shared_ptr<const WebResponse> CurlWebRequests::Refuse(std::string errorText) {
    Log::Error(errorText);
    auto response = std::make_shared<WebResponse>();
    refused_.push_back({response, std::move(errorText)});
    return response;
}

void CurlWebRequests::CompleteRefused() {
    for (auto& [response, errorText] : refused_) {
        NetworkError(*response, std::move(errorText));
    }
    refused_.clear();
}

void CurlWebRequests::Poll() {
    CompleteRefused();
    // Transfers exist only with a multi handle, so this also keeps a null one from being used
    // below.
    if (transfers_.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            // Both values are read out before Finish runs, because removing the handle there
            // invalidates the message.
            Finish(message->easy_handle, message->data.result);
        }
    }
}

void CurlWebRequests::Finish(CURL* easy, CURLcode result) {
    const auto found = transfers_.find(easy);
    if (found == transfers_.end()) {
        return;
    }
    Transfer& transfer = *found->second;
    WebResponse& response = *transfer.response;
    // Checked before the result, since the abort in KeepBody also makes libcurl report a write
    // error.
    if (transfer.tooLong) {
        NetworkError(response, "Answer longer than " + std::to_string(kBodyLimitBytes) + " bytes");
    } else if (result != CURLE_OK) {
        // The error buffer, when filled, says more than the general text for the code.
        NetworkError(response,
                     transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(result));
    } else {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        // Redirects are not followed, so a 302 ends here as "HTTP 302". The body is kept for HTTP
        // errors too.
        response.httpError = response.status < 200 || response.status > 299;
        if (response.httpError) {
            response.errorText = "HTTP " + std::to_string(response.status);
        }
        response.body = std::move(transfer.body);
        response.done = true;
    }
    // The handle goes before the Transfer it points into. The response lives on with whoever holds
    // it.
    Release(transfer);
    transfers_.erase(found);
}

void CurlWebRequests::Release(Transfer& transfer) {
    curl_multi_remove_handle(multi_, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
}

void CurlWebRequests::WaitForActivity(double seconds) {
    // Refused requests are ready to end, so waiting would only delay the Poll that finishes them.
    // The wait itself completes no response.
    if (transfers_.empty() || !refused_.empty()) {
        return;
    }
    // A day is far beyond any wait a caller means and still fits libcurl's int.
    constexpr double kLongestWaitMilliseconds = 86'400'000;
    // 0.25 seconds give 250, and a negative wait becomes zero, which returns without blocking.
    const double milliseconds = std::clamp(seconds * 1000.0, 0.0, kLongestWaitMilliseconds);
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(milliseconds), nullptr);
}

}  // namespace engine
