/*
 * Exercises what the web client does after its start-up chain: counting chapters, languages, taps
 * and play time, opening links, and showing the debug console. Most tests obtain a client through
 * StartedClient, which runs the chain against prepared answers and remembers how many requests
 * that took. They then call an operation, let frames pass, and look at the requests sent since,
 * the log and the opened links. The offline test takes the same steps without answers, so that the
 * chain ends with traffic forbidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenge/ChallengeLoader.h"
#include "net/ChapterCode.h"
#include "net/NetFixture.h"
#include "platform/services/BrowserOptions.h"

namespace {

using zintra::WebManager;
using zintra::Welkap;

// A client whose chain has ended on a deployed server: traffic is allowed.
class ClientOperationsTest : public nettest::NetFixture {
protected:
    // The answers have to be in the table before the manager exists, because its start-up requests
    // look them up. The request count is taken last, which keeps the chain's own requests out of
    // SentSinceStart.
    WebManager& StartedClient() {
        AnswerAsDeployed();
        WebManager* client = CreateManager();
        RunChain();
        sentBefore_ = web_.SentRequests().size();
        return *client;
    }
    // Drops the first sentBefore_ keys and keeps the rest in sending order. The cast is there
    // because iterator offsets are signed.
    std::vector<std::string> SentSinceStart() const {
        const auto keys = SentKeys();
        return {keys.begin() + static_cast<std::ptrdiff_t>(sentBefore_), keys.end()};
    }

    std::size_t sentBefore_ = 0;
};

// The code is the first three characters in capitals, an underscore, and the number padded to two
// digits: Bat-5 gives BAT_05 and Bat 12 gives BAT_12. A name without a number keeps the bare
// underscore, as in SEA_.
TEST(ChapterCodeTest, TakesThePrefixAndTheNumberOfTheNodeName) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"Bat-5", "BAT_05"},
        {"Bat 12", "BAT_12"},
        {"Mix-7", "MIX_07"},
        {"Bat Island - Chapter 7", "BAT_07"},
        {"Zoo Island - Chapter 12", "ZOO_12"},
        {"Abc", "ABC_"},
        {"Sea Of Stars", "SEA_"},
        // Three characters, not bytes; only A to Z count as letters.
        {"Éva-3", "ÉVA_É3"},
        {"ab", "AB_"},
    };
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(zintra::ChapterCode(name), code) << name;
    }
}

TEST_F(ClientOperationsTest, AChallengeStartIsCountedUnderItsChapterCode) {
    WebManager& client = StartedClient();
    client.IncreaseCounters("Mix Island - Chapter 7");
    // Gives the upload time to go out and its answer time to come back, as the last log line below
    // depends on both.
    Frames(2);

    ASSERT_EQ(SentSinceStart(), (std::vector<std::string>{"wk_IncreaseChapter MIX_07"}));
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Comparing the whole field list also shows that a chapter count carries no device, unlike the
    // wk_AddAmount counters.
    EXPECT_EQ(web_.SentRequests().back().form.Fields(),
              (Fields{{"action", "wk_IncreaseChapter"}, {"chapter", "MIX_07"}}));
    // The code is logged before the upload is reported complete, hence second from the end.
    EXPECT_EQ(log_.debug.end()[-2], "MIX_07");
    EXPECT_EQ(log_.debug.back(), "Form upload complete!");
}

TEST_F(ClientOperationsTest, PlayOnAMapNodeCountsItsChapterOncePerStart) {
    StartedClient();
    CreatePlayer("Ann");
    engine::GameObject* node = Engine().CreateObject("Bat Island - Chapter 5");
    auto* popUp = Engine().CreateObject("Pop-up")->AddComponent<zintra::ChallengeLoader>();
    // The pop-up is handed the node and no client; the chapter comes from the node's object name.
    popUp->clickedChallenge = engine::Handle<engine::GameObject>(node);
    popUp->IncreaseChapter();
    // A repeated call for the same start must not reach the server; the expected list has a single
    // entry.
    popUp->IncreaseChapter();
    Frames(2);
    EXPECT_EQ(SentSinceStart(), (std::vector<std::string>{"wk_IncreaseChapter BAT_05"}));
}

TEST_F(ClientOperationsTest, ALanguageIsCountedUnderItsCode) {
    WebManager& client = StartedClient();
    client.RegisterLanguage("de");
    Frames(2);

    ASSERT_EQ(SentSinceStart(), (std::vector<std::string>{"wk_AddAmount _Language de"}));
    EXPECT_EQ(web_.SentRequests().back().form.Value("amount"), "1");
    EXPECT_EQ(web_.SentRequests().back().form.Value("device"), "Android");
}

TEST_F(ClientOperationsTest, ACounterLogsTheErrorOfAFailedUpload) {
    WebManager& client = StartedClient();
    // Replaced after the chain has run, because the start-up counter uses the same action and
    // would otherwise fail as well.
    web_.SetAnswer("wk_AddAmount", {0, "", true, "Couldn't connect to server"});
    client.AddInteger("_Stats", "totalPlayTime", 95, Welkap::device);
    Frames(2);

    // A request whose upload fails still counts as sent; the failure shows up in the log alone.
    ASSERT_EQ(SentSinceStart(), (std::vector<std::string>{"wk_AddAmount _Stats totalPlayTime"}));
    EXPECT_EQ(web_.SentRequests().back().form.Value("amount"), "95");
    EXPECT_EQ(log_.debug.back(), "Form: Couldn't connect to server");
}

// Offline the chain stops traffic: chapters and languages stay unsent, while
// taps and play time are still tried.
TEST_F(ClientOperationsTest, WithoutTrafficOnlyTheUngatedCountersAreSent) {
    // StartedClient would install the deployed answers, so the steps are spelled out here. The
    // unanswered allowTraffic query is what turns traffic off.
    WebManager* client = CreateManager();
    RunChain();
    sentBefore_ = web_.SentRequests().size();

    client->IncreaseCounters("Bat Island - Chapter 3");
    client->RegisterLanguage("fr");
    client->AddInteger("_Stats", "totalPlayTime", 12, Welkap::device);
    client->VisitWelkap();
    Frames(2);

    // Four calls leave two requests, in the order of the calls.
    EXPECT_EQ(SentSinceStart(), (std::vector<std::string>{"wk_AddAmount _Stats totalPlayTime",
                                                          "wk_AddAmount _Stats tapSite"}));
}

struct VisitCase {
    const char* operation;
    const char* counter;
    // A pointer to member lets a row name the link while its value is read from the running
    // client, so changing an address doesn't touch this table.
    std::string WebManager::*url;
    // False for the mail link, which must be opened without any browser options.
    bool inBrowser;
};

TEST_F(ClientOperationsTest, EachVisitCountsItsTapAndOpensItsLink) {
    const std::vector<VisitCase> cases{
        {"VisitWelkap", "tapSite", &WebManager::website, true},
        {"VisitPrivacy", "tapPrivacy", &WebManager::privacy, true},
        {"VisitTerms", "tapTerms", &WebManager::terms, true},
        {"MailWelkap", "tapMail", &WebManager::email, false},
    };
    engine::BrowserOptions pageOptions;
    pageOptions.backButtonText = "<<";
    pageOptions.showUrlAsTitle = true;
    pageOptions.pinchToZoom = true;

    for (const VisitCase& c : cases) {
        SCOPED_TRACE(c.operation);
        // Clears the links and requests of the previous row, on which the count of one opened link
        // relies. It also destroys the old engine, so the client must be fetched again afterwards.
        Restart();
        WebManager& client = StartedClient();
        ASSERT_TRUE(client.CallOperation(c.operation));
        Frames(2);

        EXPECT_EQ(SentSinceStart(),
                  (std::vector<std::string>{std::string("wk_AddAmount _Stats ") + c.counter}));
        // An assertion rather than an expectation, since front() on an empty list is undefined.
        ASSERT_EQ(apps_.OpenedLinks().size(), 1u);
        const auto& opened = apps_.OpenedLinks().front();
        EXPECT_EQ(opened.url, client.*c.url);
        EXPECT_EQ(opened.browser.has_value(), c.inBrowser);
        if (c.inBrowser) {
            EXPECT_EQ(*opened.browser, pageOptions);
        }
    }
}

TEST_F(ClientOperationsTest, TheShippedLinksPointAtTheDefaultSite) {
    const WebManager& client = StartedClient();
    EXPECT_EQ(client.website, "http://127.0.0.1:8765/");
    EXPECT_EQ(client.privacy, "http://127.0.0.1:8765/info/privacy/");
    EXPECT_EQ(client.terms, "http://127.0.0.1:8765/info/terms/");
    EXPECT_TRUE(client.email.starts_with("mailto:"));
}

// The rights are text because they are fed in as the server's raw answers.
struct ConsoleCase {
    const char* player;
    const char* tester;
    const char* canCheat;
    const char* canDebug;
    bool shown;
};

// The console needs the player's name to equal the tester's exactly, including case, and both
// rights to be true. Empty names and the word null never qualify, even when both sides match.
TEST_F(ClientOperationsTest, OnlyTheConfirmedTesterGetsTheDebugConsole) {
    const std::vector<ConsoleCase> cases{
        {"Ann", "Ann", "true", "true", true},    {"Ann", "Ann", "true", "false", false},
        {"Ann", "Ann", "false", "true", false},  {"ann", "Ann", "true", "true", false},
        {"null", "null", "true", "true", false}, {"null", "Ann", "false", "true", false},
        {"", "", "true", "true", false},
    };
    for (const ConsoleCase& c : cases) {
        SCOPED_TRACE(std::string(c.player) + " / " + c.tester);
        Restart();
        // Created ahead of the client, so the name is in place when the chain compares it.
        CreatePlayer(c.player);
        AnswerAsDeployed();
        // These three replace the defaults from AnswerAsDeployed and so must follow it.
        AnswerValue("_Cheaters", "cheater", c.tester);
        AnswerValue("_Cheaters", "canCheat", c.canCheat);
        AnswerValue("_Cheaters", "canDebug", c.canDebug);
        CreateManager();
        RunChain();

        EXPECT_EQ(Engine().debugConsole().IsShown(), c.shown);
        EXPECT_EQ(log_.HasDebug("Debug console loaded"), c.shown);
        // Built from the stored values and not from the row, because they can differ: a tester
        // named Ann without canCheat is stored as null.
        EXPECT_EQ(log_.debug.back(), std::string("canDebug: ") +
                                         (Welkap::canDebug ? "True" : "False") + " - " +
                                         Welkap::cheater);
    }
}

}  // namespace
