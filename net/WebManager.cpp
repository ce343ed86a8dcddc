/*
 * Posts forms to one endpoint and turns its answers into the variables held by Welkap. A request
 * is a sequence on this component that builds a form, posts it, waits until the response is done
 * and logs the outcome. Value queries hand their answer on through result and lastQueryFailed_, so
 * GetVarsFromDB awaits them one after another. Counters touch neither member and can therefore run
 * beside that chain. OnCreate sets the device first, because the forms read it.
 */
#include "net/WebManager.h"

#include <memory>
#include <string_view>

#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "net/ChapterCode.h"
#include "net/RemoteAnswers.h"
#include "net/SiteSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/ExternalApps.h"
#include "platform/web/WebForm.h"
#include "platform/web/WebRequests.h"

namespace zintra {
namespace {

using engine::Log;

// Counts a running upload for as long as its sequence lives.
class UploadCount {
public:
    explicit UploadCount(int& count) : count_(count) { ++count_; }
    ~UploadCount() { --count_; }
    // A copied guard would subtract an upload it had never added, so copying is ruled out.
    UploadCount(const UploadCount&) = delete;
    UploadCount& operator=(const UploadCount&) = delete;

private:
    int& count_;
};

constexpr const char* kNoTester = "null";

// Returns a view into the given text, which must outlive it. For "  True\r\n" first is 2 and the
// last kept character is at 5, so 5 - 2 + 1 = 4 characters remain: "True". Text of nothing but
// white space gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// An answer may hold line breaks; the log keeps one line per message.
std::string OneLine(std::string_view text) {
    std::string line;
    for (char c : text) {
        line += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    }
    return line;
}

// A step of the chain and the answer or value it took.
void LogStep(std::string_view step, std::string_view value) {
    Log::Debug(std::string(step) + OneLine(value));
}

// The maker's pages open with a back button and their address as the title.
engine::BrowserOptions PageOptions() {
    engine::BrowserOptions options;
    options.backButtonText = "<<";
    options.showUrlAsTitle = true;
    options.pinchToZoom = true;
    return options;
}

std::shared_ptr<const engine::WebResponse> Post(const std::string& website,
                                                const engine::WebForm& form) {
    // The two parts are joined as they stand, so website has to end in "/".
    return engine::Engine::Current().web().Post(website + WebManager::kEndpointPath, form);
}

// The caller's frame holds the response for as long as the wait lasts.
engine::WaitUntil Done(const std::shared_ptr<const engine::WebResponse>& response) {
    return engine::WaitUntil{[answer = response.get()] { return answer->done; }};
}

// A counter's outcome; its answer's body means nothing.
void LogUpload(const engine::WebResponse& response) {
    Log::Debug(response.Succeeded() ? std::string("Form upload complete!")
                                    : "Form: " + response.errorText);
}

std::string ActivePlayerName() {
    // Without a ZintraInfo the name is empty, which CheckDebugOn takes as no tester.
    return ZintraInfo::instance != nullptr ? ZintraInfo::instance->playerName : "";
}

}  // namespace

WebManager::WebManager()
    : website(SiteSettings::Current().website),
      email(SiteSettings::Current().email),
      privacy(SiteSettings::Current().privacy),
      terms(SiteSettings::Current().terms) {}

void WebManager::OnCreate() {
    if (instance != nullptr && instance != this) {
        // Destruction is only queued, so this duplicate lives on until the flush. Returning here
        // keeps it from replacing the registered client, resetting the variables or counting a
        // second start-up.
        engine::Engine::Current().Destroy(&gameObject());
        Log::Debug("Selfdestruct WebManager...");
        return;
    }
    instance = this;
    engine::Engine::Current().KeepAlive(&gameObject());
    Log::Debug("WebManager Active...");
    // Both sequences started below run up to their first wait at once and put the device into
    // their forms, so it must be set by then.
    Welkap::device = "Android";
    Welkap::allowTraffic = true;
    LoadDefaultVars();
    AddInteger("_Stats", "startUp", 1, Welkap::device);
    StartSequence(GetVarsFromDB());
}

void WebManager::OnDestroy() {
    // A duplicate that destroyed itself in OnCreate comes through here too and must not clear the
    // pointer to the surviving client.
    if (instance == this) {
        instance = nullptr;
    }
}

void WebManager::AddInteger(std::string table, std::string field, std::int32_t amount,
                            const std::string& /*device*/) {
    // The strings are moved into the sequence, which still exists after the caller has returned.
    // allowTraffic is not consulted here, so start-up and tap counters go out even while it is
    // false.
    StartSequence(SendAmount(std::move(table), std::move(field), amount));
}

void WebManager::IncreaseCounters(const std::string& challenge) {
    if (!Welkap::allowTraffic) {
        return;
    }
    // The code is worked out before the sequence starts, so the caller's name is needed only
    // during this call.
    StartSequence(SendChapter(ChapterCode(challenge)));
}

void WebManager::RegisterLanguage(std::string languageCode) {
    if (Welkap::allowTraffic) {
        AddInteger("_Language", std::move(languageCode), 1, Welkap::device);
    }
}

void WebManager::VisitWelkap() {
    OpenPage("tapSite", website);
}

void WebManager::VisitPrivacy() {
    OpenPage("tapPrivacy", privacy);
}

void WebManager::VisitTerms() {
    OpenPage("tapTerms", terms);
}

void WebManager::MailWelkap() {
    AddInteger("_Stats", "tapMail", 1, Welkap::device);
    engine::Engine::Current().externalApps().OpenUrl(email);
}

void WebManager::OpenPage(const std::string& counter, const std::string& url) {
    // The sequence runs to its first wait inside this call, so the post is made before the browser
    // opens. The page opens whatever becomes of the count.
    AddInteger("_Stats", counter, 1, Welkap::device);
    engine::Engine::Current().externalApps().OpenInBrowser(url, PageOptions());
}

engine::Sequence WebManager::SendAmount(std::string table, std::string field, std::int32_t amount) {
    // A guard: a sequence stopped with its object still leaves the count.
    const UploadCount counting(uploadsRunning_);
    engine::WebForm form;
    form.Add("action", "wk_AddAmount")
        .Add("table", std::move(table))
        .Add("field", std::move(field))
        .Add("amount", std::to_string(amount))
        .Add("device", Welkap::device);
    const auto response = Post(website, form);
    // The guard was taken before this first wait, so uploadsRunning() already includes the upload
    // when AddInteger returns, and drops again once the sequence ends.
    co_await Done(response);
    LogUpload(*response);
}

engine::Sequence WebManager::SendChapter(std::string code) {
    Log::Debug(code);
    engine::WebForm form;
    form.Add("action", "wk_IncreaseChapter").Add("chapter", std::move(code));
    const auto response = Post(website, form);
    co_await Done(response);
    LogUpload(*response);
}

engine::Sequence WebManager::GetDataBaseValue(std::string table, std::string field,
                                              std::string device) {
    engine::WebForm form;
    form.Add("action", "wk_GetDataBaseValue")
        .Add("table", std::move(table))
        .Add("field", std::move(field))
        .Add("device", std::move(device));
    const auto response = Post(website, form);
    co_await Done(response);
    lastQueryFailed_ = !response->Succeeded();
    if (lastQueryFailed_) {
        Log::Debug("Error: " + response->errorText);
        // Callers read this like any other answer: "-1" makes the rewarded network "Test" and the
        // banner network "null".
        result = "-1";
        co_return;
    }
    // The assignment copies the trimmed view, so result stays valid after the response is
    // released.
    result = Trimmed(response->body);
    LogStep("Message: ", result);
}

// One query at a time: each waits for the previous answer, and only this
// chain writes the remote variables.
engine::Sequence WebManager::GetVarsFromDB() {
    co_await GetDataBaseValue("_AdSettings", "NewRewarded", Welkap::device);
    Welkap::adsProvider = RewardedNetworkFrom(result);
    LogStep("AdsRewarded: ", Welkap::adsProvider);

    co_await GetDataBaseValue("_AdSettings", "NewBanner", Welkap::device);
    Welkap::adsBanner = BannerNetworkFrom(result);
    LogStep("AdsBanner: ", Welkap::adsBanner);

    co_await GetDataBaseValue("_AdSettings", "Banner", Welkap::device);
    Welkap::showBannerAds = IsTrue(result);
    LogStep("showBannerAds: ", result);

    co_await GetDataBaseValue("_Settings", "allowTraffic", Welkap::device);
    // A failed query counts as a refusal as well. The three advertising values written above are
    // then put back to their defaults, and the remaining queries and CheckDebugOn are skipped.
    if (!IsTrue(result)) {
        Welkap::allowTraffic = false;
        LoadDefaultVars();
        LogVars(false);
        LogStep("allowTraffic: ", result);
        Log::Debug("--- NO TRAFFIC ALLOWED ---");
        co_return;
    }
    Welkap::allowTraffic = true;
    LogStep("allowTraffic: ", result);

    // The name becomes the tester only once its rights are confirmed: until
    // then no player may use the developer controls under it.
    co_await GetDataBaseValue("_Cheaters", "cheater", Welkap::device);
    // Copied because the next query overwrites result.
    const std::string tester = result;
    LogStep("cheater: ", tester);

    co_await GetDataBaseValue("_Cheaters", "canCheat", Welkap::device);
    Welkap::canCheat = IsTrue(result);
    // Without the right to cheat the tester stays "null", so CheckDebugOn finds no match even if
    // canDebug turns out true.
    Welkap::cheater = Welkap::canCheat ? tester : kNoTester;
    LogStep("canCheat: ", result);

    co_await GetDataBaseValue("_Cheaters", "canDebug", Welkap::device);
    Welkap::canDebug = IsTrue(result);
    LogStep("canDebug: ", result);

    co_await GetDataBaseValue("_AdSettings", "AdsInterval", Welkap::device);
    Welkap::adsInterval = AdsIntervalFrom(result, lastQueryFailed_, Welkap::defaultAdsInterval);
    Log::Debug("AdsInterval " + std::to_string(Welkap::defaultAdsInterval));
    LogVars(true);
    // Comes last because it compares the player with cheater and canDebug, which are both settled
    // only now.
    CheckDebugOn();
}

void WebManager::LoadDefaultVars() {
    Welkap::cheater = kNoTester;
    // While this is false, IncreaseCounters and RegisterLanguage send nothing; the chain turns it
    // on after a positive answer.
    Welkap::allowTraffic = false;
    Welkap::adsInterval = Welkap::defaultAdsInterval;
    Welkap::adsProvider = "Vessa";
    Welkap::adsBanner = "Vessa";
    Welkap::showBannerAds = true;
}

void WebManager::LogVars(bool dataBase) {
    Log::Debug(dataBase ? "Welkap.VarsFromDB" : "Welkap.DefaultVars");
    Log::Debug(std::string("Welkap.allowTraffic: ") + FlagText(Welkap::allowTraffic));
    Log::Debug("Welkap.adsInterval: " + std::to_string(Welkap::adsInterval));
    Log::Debug("Welkap.adsProvider: " + Welkap::adsProvider);
    Log::Debug("Welkap.adsBanner: " + Welkap::adsBanner);
}

// "null" names no tester, and neither does an empty name: a player called
// either never matches one.
void WebManager::CheckDebugOn() {
    // The name is read at the moment the chain ends; a name chosen later is not compared by this
    // call.
    const std::string player = ActivePlayerName();
    const bool isTester = !player.empty() && player != kNoTester && player == Welkap::cheater;
    if (isTester && Welkap::canDebug) {
        engine::Engine::Current().debugConsole().Initialize();
        Log::Debug("Debug console loaded");
    }
    LogStep(std::string("canDebug: ") + FlagText(Welkap::canDebug) + " - ", Welkap::cheater);
}

}  // namespace zintra
