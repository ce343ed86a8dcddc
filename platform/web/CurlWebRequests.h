#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/web/WebRequests.h"

namespace engine {

// Web requests over libcurl's multi interface, driven entirely from the main
// thread: Post only queues a transfer and Poll advances every transfer without
// waiting. Only http and https are spoken, TLS peers and host names are
// verified, redirects are answered as HTTP errors, and nothing of ours (no
// cookies, credentials or extra headers) is sent beyond the form. The user's
// proxy settings are followed, except for the loopback.
class CurlWebRequests : public WebRequests {
public:
    // Every request ends after timeLimitSeconds at the latest (tests shorten it).
    explicit CurlWebRequests(double timeLimitSeconds = kTimeLimitSeconds);
    // Requests still in flight end as network errors, so no holder waits forever.
    ~CurlWebRequests() override;
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    std::shared_ptr<const WebResponse> Post(const std::string& url, const WebForm& form) override;
    void Poll() override;
    std::size_t InFlight() const override { return transfers_.size() + refused_.size(); }
    void WaitForActivity(double seconds) override;

private:
    struct Transfer {
        CURL* easy = nullptr;
        std::shared_ptr<WebResponse> response;
        std::string body;
        bool tooLong = false;
        char error[CURL_ERROR_SIZE] = {};
    };
    // A request that could not even be set up; it ends at the next Poll.
    struct Refused {
        std::shared_ptr<WebResponse> response;
        std::string errorText;
    };

    static std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* transfer);
    CURLcode Configure(Transfer& transfer, const std::string& url, const std::string& form) const;
    std::shared_ptr<const WebResponse> Refuse(std::string errorText);
    void CompleteRefused();
    void Finish(CURL* easy, CURLcode result);
    void Release(Transfer& transfer);

    long timeLimitMilliseconds_;
    std::string directHosts_;
    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::vector<Refused> refused_;
};

}  // namespace engine
