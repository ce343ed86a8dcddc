/*
 * Runs the client's start-up chain against a table of answers and checks what it asks, in which
 * order, and what it leaves in the static Welkap variables. The start-up counter goes out first,
 * followed by eight value queries that wait for one another; traffic that isn't confirmed ends the
 * chain at the fourth. Tests set the answers, create the manager, let frames pass and then read
 * Welkap, the sent requests and the log. Where timing matters, answers are held back and released
 * a frame at a time. Since Welkap is global, loops over several answers restart the fixture for
 * every row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/NetFixture.h"

namespace {

using nettest::Answer;
using zintra::Welkap;

class RemoteVariablesTest : public nettest::NetFixture {};

TEST_F(RemoteVariablesTest, ADeployedServerSetsEveryVariableInTheChainsOrder) {
    AnswerAsDeployed();
    // Differs from the deployed answers on purpose: an interval of 4 can be told from the default
    // of 6, and Ann from the null that stands for no tester.
    AnswerValue("_Cheaters", "cheater", "Ann");
    AnswerValue("_Cheaters", "canCheat", "true");
    AnswerValue("_AdSettings", "AdsInterval", "4");

    CreateManager();
    RunChain();

    // Comparing the full list catches a missing, extra or reordered query, not just a wrong one.
    EXPECT_EQ(SentKeys(), (std::vector<std::string>{
                              "wk_AddAmount _Stats startUp",
                              "wk_GetDataBaseValue _AdSettings NewRewarded",
                              "wk_GetDataBaseValue _AdSettings NewBanner",
                              "wk_GetDataBaseValue _AdSettings Banner",
                              "wk_GetDataBaseValue _Settings allowTraffic",
                              "wk_GetDataBaseValue _Cheaters cheater",
                              "wk_GetDataBaseValue _Cheaters canCheat",
                              "wk_GetDataBaseValue _Cheaters canDebug",
                              "wk_GetDataBaseValue _AdSettings AdsInterval",
                          }));
    EXPECT_EQ(Welkap::device, "Android");
    EXPECT_EQ(Welkap::adsProvider, "Vessa");
    EXPECT_EQ(Welkap::adsBanner, "Vessa");
    EXPECT_TRUE(Welkap::showBannerAds);
    EXPECT_TRUE(Welkap::allowTraffic);
    EXPECT_EQ(Welkap::cheater, "Ann");
    EXPECT_TRUE(Welkap::canCheat);
    EXPECT_FALSE(Welkap::canDebug);
    EXPECT_EQ(Welkap::adsInterval, 4);
    // The manager keeps the text of the latest answer, here that of the interval query, which
    // comes last.
    EXPECT_EQ(zintra::WebManager::instance->result, "4");

    // The closing lines have a fixed order, so they are compared as a block.
    const std::vector<std::string> tail(log_.debug.end() - 8, log_.debug.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Message: 4", "AdsInterval 6", "Welkap.VarsFromDB",
                                              "Welkap.allowTraffic: True", "Welkap.adsInterval: 4",
                                              "Welkap.adsProvider: Vessa",
                                              "Welkap.adsBanner: Vessa", "canDebug: False - Ann"}));
    // Looked up without regard to position, because the counter's upload runs beside the chain and
    // its line may fall between the others.
    for (const char* line : {"WebManager Active...", "Form upload complete!", "AdsRewarded: Vessa",
                             "AdsBanner: Vessa", "showBannerAds: true", "allowTraffic: true",
                             "cheater: Ann", "canCheat: true", "canDebug: false"}) {
        EXPECT_TRUE(log_.HasDebug(line)) << line;
    }
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(RemoteVariablesTest, EveryRequestIsAFormOfItsFieldsInOrderToTheEndpoint) {
    AnswerAsDeployed();
    CreateManager();
    RunChain();

    using Fields = std::vector<std::pair<std::string, std::string>>;
    const auto& sent = web_.SentRequests();
    // One counter plus eight queries. It is an assertion because the entries are indexed below.
    ASSERT_EQ(sent.size(), 9u);
    for (const auto& request : sent) {
        EXPECT_EQ(request.url, "http://127.0.0.1:8765/brelo/php/zintra.php");
    }
    // Fields are compared as an ordered list of pairs, so a changed order fails just as a changed
    // value does.
    EXPECT_EQ(sent[0].form.Fields(), (Fields{{"action", "wk_AddAmount"},
                                             {"table", "_Stats"},
                                             {"field", "startUp"},
                                             {"amount", "1"},
                                             {"device", "Android"}}));
    // A query has the same leading fields as a counter but no amount.
    EXPECT_EQ(sent[1].form.Fields(), (Fields{{"action", "wk_GetDataBaseValue"},
                                             {"table", "_AdSettings"},
                                             {"field", "NewRewarded"},
                                             {"device", "Android"}}));
}

// The start-up counter runs beside the chain; the chain itself sends each
// query only once the one before has its answer.
TEST_F(RemoteVariablesTest, TheChainsQueriesNeverOverlap) {
    AnswerAsDeployed();
    // Held before the manager is created, so that even the first query stays open.
    web_.HoldAnswers(true);
    CreateManager();
    // More frames than a query needs to go out, which gives a chain that doesn't wait the chance
    // to show itself.
    Frames(3);
    // Leaves out the start-up counter by its action. The comparison adds 1 or 0 to the count.
    auto queries = [this] {
        int count = 0;
        for (const auto& sent : web_.SentRequests()) {
            count += sent.form.Value("action") == "wk_GetDataBaseValue";
        }
        return count;
    };
    ASSERT_EQ(queries(), 1);
    // Seven rounds take the count from 1 to 8: after the first answer two queries have been sent,
    // after the seventh all eight.
    for (int answered = 1; answered < 8; ++answered) {
        // Answers pass for a single frame and are then held again, so the query that follows can't
        // be answered in the same round. The three frames after that would expose one sent too
        // early.
        web_.HoldAnswers(false);
        Frames(1);
        web_.HoldAnswers(true);
        Frames(3);
        EXPECT_EQ(queries(), answered + 1);
        // The counter was held along with the first query and is answered in the first open frame,
        // so the limit of one covers every kind of request.
        EXPECT_LE(web_.InFlight(), 1u) << "after answer " << answered;
    }
}

struct AnswerCase {
    const char* what;
    const char* table;
    const char* field;
    const char* answer;
    // A function, because the rows check variables of different types and some check two of them.
    std::function<void()> check;
};

// Answers compare trimmed, as exact text; the interval parses as a number.
TEST_F(RemoteVariablesTest, EachAnswerReadsAsItsVariableExpects) {
    // Unrecognised text falls back by variable: admob in lower case gives Test for rewarded ads,
    // while Inter is accepted there but gives null for the banner. True with a capital isn't true.
    // An interval must be a whole number from 0 up that fits 32 bits; 4294967296 would become 0 if
    // its upper bits were dropped, so the 6 shows that it is rejected.
    const std::vector<AnswerCase> cases{
        {"lower-case admob", "_AdSettings", "NewRewarded", "admob",
         [] { EXPECT_EQ(Welkap::adsProvider, "Test"); }},
        {"Inter rewarded", "_AdSettings", "NewRewarded", "Inter",
         [] { EXPECT_EQ(Welkap::adsProvider, "Inter"); }},
        {"AdMob banner", "_AdSettings", "NewBanner", "AdMob",
         [] { EXPECT_EQ(Welkap::adsBanner, "AdMob"); }},
        {"Inter banner", "_AdSettings", "NewBanner", "Inter",
         [] { EXPECT_EQ(Welkap::adsBanner, "null"); }},
        {"True banner", "_AdSettings", "Banner", "True",
         [] { EXPECT_FALSE(Welkap::showBannerAds); }},
        {"true with a newline", "_Settings", "allowTraffic", "true\n",
         [] {
             EXPECT_TRUE(Welkap::allowTraffic);
             EXPECT_EQ(Welkap::adsInterval, 6) << "the chain reached its end";
         }},
        {"interval with spaces", "_AdSettings", "AdsInterval", " 12 ",
         [] { EXPECT_EQ(Welkap::adsInterval, 12); }},
        {"interval with a plus", "_AdSettings", "AdsInterval", "+3",
         [] { EXPECT_EQ(Welkap::adsInterval, 3); }},
        {"interval zero", "_AdSettings", "AdsInterval", "0",
         [] { EXPECT_EQ(Welkap::adsInterval, 0); }},
        {"interval not a number", "_AdSettings", "AdsInterval", "twelve",
         [] { EXPECT_EQ(Welkap::adsInterval, 6); }},
        {"interval beyond 32 bits", "_AdSettings", "AdsInterval", "4294967296",
         [] { EXPECT_EQ(Welkap::adsInterval, 6); }},
        {"negative interval", "_AdSettings", "AdsInterval", "-1",
         [] { EXPECT_EQ(Welkap::adsInterval, 6); }},
        {"name without rights", "_Cheaters", "canCheat", "false",
         [] {
             // The loop below names Ann as the tester in every row; without canCheat that name
             // isn't stored.
             EXPECT_EQ(Welkap::cheater, "null");
             EXPECT_FALSE(Welkap::canCheat);
         }},
        {"debug answered true", "_Cheaters", "canDebug", " true ",
         [] { EXPECT_TRUE(Welkap::canDebug); }},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets Welkap and empties the answer table, so a value from one row can't satisfy the
        // next.
        Restart();
        AnswerAsDeployed();
        AnswerValue("_Cheaters", "cheater", "Ann");
        // Comes last so that it overrides both the deployed answer and the tester's name for the
        // variable under test.
        AnswerValue(c.table, c.field, c.answer);

        CreateManager();
        RunChain();

        c.check();
    }
}

TEST_F(RemoteVariablesTest, AFailedQueryLogsItsErrorAndReadsAsMinusOne) {
    // Three ways to fail: no connection, a body of 5000 bytes against a limit of 4096, and an
    // error status. The last has the body true, which must not be taken for permission.
    const std::vector<std::pair<const char*, Answer>> failures{
        {"Error: Timeout was reached", {0, "", true, "Timeout was reached"}},
        {"Error: Answer longer than 4096 bytes", {200, std::string(5000, 'x')}},
        {"Error: HTTP 500", {500, "true"}},
    };
    for (const auto& [line, failure] : failures) {
        SCOPED_TRACE(line);
        Restart();
        AnswerAsDeployed();
        // This query is chosen because its failure ends the chain. After any earlier one a later
        // answer would overwrite the -1 in result.
        FailValue("_Settings", "allowTraffic", failure);

        CreateManager();
        RunChain();

        EXPECT_TRUE(log_.HasDebug(line));
        EXPECT_EQ(zintra::WebManager::instance->result, "-1");
        EXPECT_FALSE(Welkap::allowTraffic);
        EXPECT_TRUE(log_.HasDebug("--- NO TRAFFIC ALLOWED ---"));
    }
}

TEST_F(RemoteVariablesTest, AnAnswerOfSeveralLinesIsLoggedAsOneLine) {
    AnswerAsDeployed();
    // Mixes both kinds of line break and ends with one. The final break is trimmed away, while the
    // inner ones are logged as visible backslash sequences.
    AnswerValue("_Cheaters", "cheater", "<html>\r\n<b>Ann</b>\n</html>\n");
    CreateManager();
    RunChain();
    EXPECT_TRUE(log_.HasDebug("Message: <html>\\r\\n<b>Ann</b>\\n</html>"));
    EXPECT_TRUE(log_.HasDebug("cheater: <html>\\r\\n<b>Ann</b>\\n</html>"));
    // Covers the whole log, since the answer is written by more than one line of it.
    for (const std::string& line : log_.debug) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

TEST_F(RemoteVariablesTest, AFailedIntervalQueryKeepsTheDefaultInterval) {
    AnswerAsDeployed();
    // The interval is the chain's last query, so everything before it has succeeded and traffic
    // remains allowed.
    FailValue("_AdSettings", "AdsInterval", {0, "", true, "Connection refused"});
    CreateManager();
    RunChain();
    EXPECT_EQ(Welkap::adsInterval, Welkap::defaultAdsInterval);
    EXPECT_TRUE(log_.HasDebug("Error: Connection refused"));
}

// While the rights are unknown nobody is the tester, not even the named player.
TEST_F(RemoteVariablesTest, TheTesterIsNamedOnlyOnceTheRightsAreConfirmed) {
    AnswerAsDeployed();
    AnswerValue("_Cheaters", "cheater", "Ann");
    AnswerValue("_Cheaters", "canCheat", "true");
    web_.HoldAnswers(true);
    CreateManager();
    // Lets one answer through at a time until canCheat is the newest request, still waiting. The
    // first check comes before any frame has run, so creating the manager must already have sent
    // something.
    while (web_.SentRequests().back().form.Value("field") != "canCheat") {
        web_.HoldAnswers(false);
        Frames(1);
        web_.HoldAnswers(true);
        Frames(1);
        // Ends the test if the chain gets to its full nine requests without canCheat being seen as
        // the newest.
        ASSERT_LT(web_.SentRequests().size(), 9u);
    }
    // The name has arrived and been logged by now, yet the stored tester is still null.
    EXPECT_TRUE(log_.HasDebug("cheater: Ann"));
    EXPECT_EQ(Welkap::cheater, "null");

    // Releases the answer to canCheat, which confirms the rights and the name together.
    web_.HoldAnswers(false);
    Frames(1);
    EXPECT_EQ(Welkap::cheater, "Ann");
    EXPECT_TRUE(Welkap::canCheat);
}

TEST_F(RemoteVariablesTest, WithoutANetworkTheChainEndsAtTrafficWithTheDefaults) {
    // No answers are set, so the table fails every request in the way a missing network would.
    CreateManager();
    RunChain();

    EXPECT_EQ(SentKeys(), (std::vector<std::string>{
                              "wk_AddAmount _Stats startUp",
                              "wk_GetDataBaseValue _AdSettings NewRewarded",
                              "wk_GetDataBaseValue _AdSettings NewBanner",
                              "wk_GetDataBaseValue _AdSettings Banner",
                              "wk_GetDataBaseValue _Settings allowTraffic",
                          }));
    // Failed uploads are logged with the prefix Form, failed queries with Error.
    EXPECT_TRUE(log_.HasDebug("Form: No answer for this request"));
    EXPECT_TRUE(log_.HasDebug("Welkap.DefaultVars"));
    EXPECT_EQ(log_.debug.back(), "--- NO TRAFFIC ALLOWED ---");
    EXPECT_FALSE(Welkap::allowTraffic);
    // The defaults equal the deployed answers, so ads are configured the same way offline.
    EXPECT_EQ(Welkap::adsProvider, "Vessa");
    EXPECT_EQ(Welkap::adsBanner, "Vessa");
    EXPECT_TRUE(Welkap::showBannerAds);
    EXPECT_EQ(Welkap::adsInterval, 6);
    EXPECT_EQ(Welkap::cheater, "null");
    EXPECT_TRUE(log_.errors.empty()) << "being offline is no fault";
}

TEST_F(RemoteVariablesTest, ALaterCopyDestroysItselfAndTheChainRunsOnce) {
    AnswerAsDeployed();
    zintra::WebManager* first = CreateManager();
    // The second manager finds the first in place and has to remove itself without replacing
    // instance.
    CreateManager();
    RunChain();

    EXPECT_EQ(zintra::WebManager::instance, first);
    EXPECT_TRUE(first->gameObject().keepAlive());
    EXPECT_TRUE(log_.HasDebug("Selfdestruct WebManager..."));
    // Counted after the frames of RunChain; the first manager's object is the one that remains.
    EXPECT_EQ(Engine().SceneRoot().ChildCount(), 1);
    // Nine is the total of a single run, so the copy sent neither a counter nor a query before it
    // went.
    EXPECT_EQ(web_.SentRequests().size(), 9u);
}

}  // namespace
