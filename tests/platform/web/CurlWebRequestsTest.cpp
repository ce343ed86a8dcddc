/*
 * Runs the curl-backed web service against small servers on the loopback and checks what is sent
 * and how each request ends. Post hands back a shared response at once, and a later Poll fills it
 * in and marks it done. Most tests therefore post, call PollUntilDone and then read the flags,
 * status, body and error text. The servers also record what reached them, which shows what the
 * client did not send or follow. Each server must be listening before its address is used.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/CurlWebRequests.h"
#include "support/FakeWebServer.h"
#include "support/SelfSignedTlsServer.h"

namespace {

using engine::WebForm;
using engine::WebRequests;
using engine::WebResponse;
using testsupport::FakeWebServer;
using Responses = std::vector<std::shared_ptr<const WebResponse>>;

// Short enough that the slow answers end within the test.
constexpr double kTimeLimitSeconds = 1.0;

// An empty list counts as done, so PollUntilDone returns at once for it.
bool AllDone(const Responses& responses) {
    for (const auto& response : responses) {
        if (!response->done) {
            return false;
        }
    }
    return true;
}

// Polls as the frames of a headless run would. The deadline only keeps a
// broken backend from hanging the suite; it lies far beyond the time limit.
void PollUntilDone(WebRequests& web, const Responses& responses) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Reaching the deadline ends the loop without a failure, so callers have to check the
    // responses themselves.
    while (!AllDone(responses) && std::chrono::steady_clock::now() < giveUp) {
        // The wait lasts a frame's length at most and keeps the loop from spinning. It is the Poll
        // after it that completes responses.
        web.WaitForActivity(1.0 / 60.0);
        web.Poll();
    }
}

WebForm SampleForm() {
    return WebForm().Add("action", "get").Add("table", "Zintra");
}

TEST(CurlWebRequestsTest, TheFormArrivesExactlyAsEncodedAndNothingOfOursBesideIt) {
    FakeWebServer server({{"/form", FakeWebServer::Answer(200, "ok")}});
    ASSERT_TRUE(server.Listening());
    engine::CurlWebRequests web(kTimeLimitSeconds);

    // The fields hold characters that have a meaning of their own in a form body. "a b&c=d%e+f"
    // has to arrive as a%20b%26c%3Dd%25e%2Bf, with the space as %20 and not as a plus sign. The ü
    // travels as its two UTF-8 bytes, %C3%BC, an empty value keeps its name and equals sign, and
    // names are escaped like values.
    const WebForm form = WebForm()
                             .Add("player name", "a b&c=d%e+f")
                             .Add("city", "Zürich")
                             .Add("empty", "")
                             .Add("a&b=c", "1");
    const auto response = web.Post(server.Url("/form"), form);
    PollUntilDone(web, {response});

    ASSERT_TRUE(response->Succeeded()) << response->errorText;
    EXPECT_EQ(response->body, "ok");
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].body,
              "player%20name=a%20b%26c%3Dd%25e%2Bf&city=Z%C3%BCrich&empty=&a%26b%3Dc=1");
    const std::string& head = received[0].head;
    // Searching backwards from position 0 can match at the very start alone, so this tests that
    // the head begins with the request line.
    EXPECT_EQ(head.rfind("POST /form HTTP/1.1\r\n", 0), 0U) << head;
    EXPECT_NE(head.find("\r\nContent-Type: application/x-www-form-urlencoded"), std::string::npos)
        << head;
    // The leading line break ties each search to the start of a header line, so the same word
    // inside another header's value does not count.
    for (const char* ours : {"\r\nCookie:", "\r\nAuthorization:", "\r\nUser-Agent:"}) {
        EXPECT_EQ(head.find(ours), std::string::npos) << ours << " in\n" << head;
    }
}

// How a request is to end.
struct Ending {
    // In the cases below at most one of the two flags is set. A network error goes with status 0
    // and an empty body, even when part of an answer had arrived, while an HTTP error keeps its
    // status and body.
    bool networkError = false;
    bool httpError = false;
    long status = 0;
    std::string body;
    // A part of the error text; empty when none is to be set.
    std::string errorText;
};

TEST(CurlWebRequestsTest, EveryHostileAnswerEndsAsPromisedWhileTheOthersGoOn) {
    const std::string html = "<!DOCTYPE html><html><body><h1>Maintenance</h1></body></html>";
    // Exactly as long as the limit allows: /full must succeed with this page, and /over, one byte
    // longer, must fail.
    const std::string fullPage(WebRequests::kBodyLimitBytes, 'p');
    // Spells the limit out as a number, so it has to change together with kBodyLimitBytes.
    const std::string tooLong = "Answer longer than 4096 bytes";
    FakeWebServer server({
        {"/plain", FakeWebServer::Answer(200, "17")},
        {"/html", FakeWebServer::Answer(200, html, "Content-Type: text/html\r\n")},
        {"/full", FakeWebServer::Answer(200, fullPage)},
        {"/over", FakeWebServer::Answer(200, fullPage + "!")},
        {"/huge", FakeWebServer::Answer(200, std::string(10'000'000, 'h'))},
        {"/fault", FakeWebServer::Answer(500, "<h1>Internal error</h1>")},
        {"/empty", FakeWebServer::Answer(200, "")},
        {"/moved", FakeWebServer::Answer(302, "", "Location: /elsewhere\r\n")},
        {"/trickle", FakeWebServer::Trickle()},
        {"/silent", FakeWebServer::Silent()},
    });
    ASSERT_TRUE(server.Listening());
    const testsupport::ClosedPort closed;
    ASSERT_NE(closed.Port(), 0);
    const testsupport::SelfSignedTlsServer selfSigned;
    ASSERT_TRUE(selfSigned.Listening());
    // Speaks TLS to a server that answers in plain HTTP, so the handshake itself fails.
    const std::string tls = "https://127.0.0.1:" + std::to_string(server.Port()) + "/plain";
    const std::string refused = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/";
    // The port is one that does listen, so a refused connection cannot be the reason for this
    // failure.
    const std::string ftp = "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/plain";

    // The last text is searched for as a part of the real message; "onnect" fits whether the word
    // begins with a capital or a small letter. A page of HTML with status 200 is a success here,
    // since the service does not judge content. A redirect ends as an HTTP error with its own
    // status.
    const std::vector<std::pair<std::string, Ending>> cases = {
        {server.Url("/plain"), {false, false, 200, "17"}},
        {server.Url("/html"), {false, false, 200, html}},
        {server.Url("/full"), {false, false, 200, fullPage}},
        {server.Url("/over"), {true, false, 0, "", tooLong}},
        {server.Url("/huge"), {true, false, 0, "", tooLong}},
        {server.Url("/fault"), {false, true, 500, "<h1>Internal error</h1>", "HTTP 500"}},
        {server.Url("/empty"), {false, false, 200, ""}},
        {server.Url("/moved"), {false, true, 302, "", "HTTP 302"}},
        {server.Url("/trickle"), {true, false, 0, "", "timed out"}},
        {server.Url("/silent"), {true, false, 0, "", "timed out"}},
        {tls, {true, false, 0, "", "SSL"}},
        {selfSigned.Url("/"), {true, false, 0, "", "certificate"}},
        {refused, {true, false, 0, "", "onnect"}},
        {"file:///dev/null", {true, false, 0, "", "file"}},
        {ftp, {true, false, 0, "", "ftp"}},
    };
    engine::CurlWebRequests web(kTimeLimitSeconds);
    Responses responses;
    // All requests are posted before the first poll, so the slow and failing ones run beside the
    // good ones. Responses are stored in the order of the cases, and the loop below pairs them by
    // index.
    for (const auto& [url, ending] : cases) {
        responses.push_back(web.Post(url, SampleForm()));
    }
    PollUntilDone(web, responses);

    EXPECT_EQ(web.InFlight(), 0U);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [url, expected] = cases[i];
        const WebResponse& response = *responses[i];
        SCOPED_TRACE(url);
        // Stops the test here, because the other fields mean nothing until the response is done.
        ASSERT_TRUE(response.done);
        EXPECT_EQ(response.networkError, expected.networkError) << response.errorText;
        EXPECT_EQ(response.httpError, expected.httpError);
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(response.body, expected.body);
        // An empty string is found in every text, so the search below would pass whatever the
        // message was. The case without an error therefore needs its own comparison.
        if (expected.errorText.empty()) {
            EXPECT_EQ(response.errorText, "");
        } else {
            EXPECT_NE(response.errorText.find(expected.errorText), std::string::npos)
                << response.errorText;
        }
    }
    // The error text alone would not show at which point the client gave up; the server's own
    // count does.
    EXPECT_EQ(selfSigned.ClientsLetThrough(), 0);
    // The redirect's target has no entry among the answers, but a request for it would still be
    // looked for here in what the server received.
    for (const auto& request : server.Received()) {
        EXPECT_EQ(request.head.find("/elsewhere"), std::string::npos) << "redirect followed";
    }
}

// Sets an environment variable for the scope of a test.
class ScopedEnvironment {
public:
    // The old value is copied into a string at once, because the pointer from getenv may no longer
    // be valid after setenv. The final 1 lets setenv replace a value that is already there.
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, not left empty, since programs can tell
    // the two apart.
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly in the middle of another scope.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Keeps the pointer and not the text, so the name must outlive the object, as a string literal
    // does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(CurlWebRequestsTest, TheUsersProxyCarriesEveryHostButTheLoopback) {
    // Names under .invalid are reserved and do not resolve, so an answer can come through the
    // proxy alone.
    const std::string farAway = "http://zintra-test.invalid/plain";
    // A client that talks to an HTTP proxy puts the full URL in its request line, hence the full
    // URL as the key.
    FakeWebServer proxy({{farAway, FakeWebServer::Answer(200, "by proxy")}});
    FakeWebServer local({{"/plain", FakeWebServer::Answer(200, "direct")}});
    ASSERT_TRUE(proxy.Listening() && local.Listening());
    const ScopedEnvironment viaProxy("http_proxy", proxy.Url(""));
    // Replaces any exceptions set on the machine with a host that neither request uses. The
    // loopback request therefore goes direct by the service's own rule and not because of this
    // variable. Both variables are set before the service is made and restored after it is gone.
    const ScopedEnvironment noExceptions("no_proxy", "example.org");
    engine::CurlWebRequests web(kTimeLimitSeconds);

    const auto proxied = web.Post(farAway, SampleForm());
    const auto direct = web.Post(local.Url("/plain"), SampleForm());
    PollUntilDone(web, {proxied, direct});

    EXPECT_EQ(proxied->body, "by proxy") << proxied->errorText;
    EXPECT_EQ(direct->body, "direct") << direct->errorText;
    EXPECT_EQ(proxy.Received().size(), 1U);
}

TEST(CurlWebRequestsTest, ASlowAnswerStaysInFlightAcrossPollsAndEndsWhenTheServiceGoes) {
    FakeWebServer server({{"/trickle", FakeWebServer::Trickle()}});
    ASSERT_TRUE(server.Listening());
    // Declared outside the block so that the response outlives the service and can be read after
    // its end.
    std::shared_ptr<const WebResponse> response;
    {
        // A limit no test run reaches: only the service's end stops the request.
        engine::CurlWebRequests web(600);
        response = web.Post(server.Url("/trickle"), SampleForm());
        // Five waits of 0.05 make about a quarter of a second, during which the trickling answer
        // must neither finish nor drop out of the count.
        for (int poll = 0; poll < 5; ++poll) {
            web.Poll();
            EXPECT_FALSE(response->done);
            EXPECT_EQ(web.InFlight(), 1U);
            web.WaitForActivity(0.05);
        }
    }
    // The service's destructor has to complete what is still in flight; otherwise code that waits
    // for done would wait forever.
    EXPECT_TRUE(response->done);
    EXPECT_TRUE(response->networkError);
    EXPECT_FALSE(response->errorText.empty());
}

TEST(CurlWebRequestsTest, AnswersArriveOnlyDuringAPollAfterThePost) {
    FakeWebServer server({{"/plain", FakeWebServer::Answer(200, "1")}});
    ASSERT_TRUE(server.Listening());
    engine::CurlWebRequests web(kTimeLimitSeconds);
    const auto answered = web.Post(server.Url("/plain"), SampleForm());
    // Even a scheme the service does not accept is reported through Poll. Callers thus meet one
    // path for failures and never find a response done straight after Post.
    const auto refused = web.Post("gopher://127.0.0.1/", SampleForm());
    EXPECT_FALSE(answered->done);
    EXPECT_FALSE(refused->done);
    EXPECT_EQ(web.InFlight(), 2U);
    PollUntilDone(web, {answered, refused});
    EXPECT_TRUE(answered->Succeeded());
    EXPECT_TRUE(refused->networkError);
}

}  // namespace
