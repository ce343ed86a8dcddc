#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The client of the statistics endpoint: counts start-ups, taps on the
// maker's links, play time, challenge starts and languages, fetches the
// remote variables once per process into Welkap, and opens the maker's site,
// pages and contact address. A single instance kept across scene loads.
class WebManager : public engine::Component {
public:
    // The single client; null until the first one is created.
    static inline WebManager* instance = nullptr;

    static constexpr const char* kEndpointPath = "brelo/php/zintra.php";

    // Root of the maker's site, ending in "/", and base of the endpoint.
    std::string website;
    // A "mailto:" URL.
    std::string email;
    std::string privacy;
    std::string terms;
    // Trimmed text of the last answer to a value query; "-1" after a failure.
    std::string result;

    // The site settings in use give the four URLs; the scene may override them.
    WebManager();

    static void Describe(engine::TypeDescription<WebManager>& d) {
        d.Field("website", &WebManager::website)
            .Field("email", &WebManager::email)
            .Field("privacy", &WebManager::privacy)
            .Field("terms", &WebManager::terms)
            .Operation("VisitWelkap", &WebManager::VisitWelkap)
            .Operation("VisitPrivacy", &WebManager::VisitPrivacy)
            .Operation("VisitTerms", &WebManager::VisitTerms)
            .Operation("MailWelkap", &WebManager::MailWelkap)
            .Operation("IncreaseCounters", &WebManager::IncreaseCounters)
            .Operation("RegisterLanguage", &WebManager::RegisterLanguage);
    }

    // Adds `amount` to the counter `field` of `table` for this device and logs
    // the outcome. The form always names Welkap::device; callers pass it as
    // `device` too. Runs on this object, so it outlives the caller's scene.
    void AddInteger(std::string table, std::string field, std::int32_t amount,
                    const std::string& device);
    // Counters sent by AddInteger whose answer has not come yet: a caller
    // that must not end before its post (quitting) waits for 0.
    int uploadsRunning() const { return uploadsRunning_; }
    // Counts the start of the named challenge node under its chapter code,
    // while traffic is allowed.
    void IncreaseCounters(const std::string& challenge);
    // Counts the choice of a language (the first two letters of its code),
    // while traffic is allowed.
    void RegisterLanguage(std::string languageCode);

    // Count the tap, then open the site, the privacy or the terms page in the
    // in-app browser, or the contact address in the mail application.
    void VisitWelkap();
    void VisitPrivacy();
    void VisitTerms();
    void MailWelkap();

protected:
    // Creation: the first client registers and stays across scene loads, sets
    // the device and the default variables, and starts the start-up counter
    // beside the chain of remote variables; a later one destroys its object.
    void OnCreate() override;
    // Destruction: frees the single-instance place.
    void OnDestroy() override;

private:
    engine::Sequence SendAmount(std::string table, std::string field, std::int32_t amount);
    engine::Sequence SendChapter(std::string code);
    engine::Sequence GetDataBaseValue(std::string table, std::string field, std::string device);
    engine::Sequence GetVarsFromDB();
    void OpenPage(const std::string& counter, const std::string& url);

    int uploadsRunning_ = 0;

    static void LoadDefaultVars();
    static void LogVars(bool dataBase);
    static void CheckDebugOn();

    // Whether the last value query failed, which `result` alone cannot tell
    // from an answer of "-1".
    bool lastQueryFailed_ = false;
};

}  // namespace zintra
