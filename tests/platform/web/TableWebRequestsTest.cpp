#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Sequence.h"
#include "platform/web/TableWebRequests.h"
#include "support/EngineFixture.h"

namespace {

using engine::TableWebRequests;
using engine::WebForm;
using engine::WebResponse;

// Posts one form and keeps what came back once the answer is in.
class Asker : public engine::Component {
public:
    std::shared_ptr<const WebResponse> response;
    bool resumed = false;

    engine::Sequence Ask(WebForm form) {
        // Stored in the member before the wait, so a test can inspect the unfinished response
        // right after Ask, without running a frame.
        response = engine::Engine::Current().web().Post("http://example.test/", form);
        // The condition holds a plain pointer and relies on the response member to keep the object
        // alive. A second Ask on the same Asker replaces that member, so it should follow the end
        // of the first wait.
        co_await engine::WaitUntil{[answer = response.get()] { return answer->done; }};
        resumed = true;
    }
};

class TableWebRequestsTest : public testsupport::EngineFixture {
protected:
    TableWebRequestsTest() {
        Engine().SetWeb(&web_);
        asker_ = Engine().CreateObject("Asker")->AddComponent<Asker>();
    }
    void Ask(const WebForm& form) { Engine().sequences().Start(*asker_, asker_->Ask(form)); }

    TableWebRequests web_;
    Asker* asker_ = nullptr;
};

TEST(WebFormTest, EscapesEveryNameAndValueInOrder) {
    WebForm form;
    // Value gives back the text as it was added, while Encoded escapes it: "x=1+2%/é" becomes
    // x%3D1%2B2%25%2F%C3%A9, with é as two UTF-8 bytes. A name that was not added yields an empty
    // string.
    form.Add("action", "wk_AddAmount").Add("a b&c", "x=1+2%/é");
    EXPECT_EQ(form.Encoded(), "action=wk_AddAmount&a%20b%26c=x%3D1%2B2%25%2F%C3%A9");
    EXPECT_EQ(form.Value("a b&c"), "x=1+2%/é");
    EXPECT_EQ(form.Value("missing"), "");
}

TEST_F(TableWebRequestsTest, TheMostSpecificRowAnswersAtTheNextFrame) {
    web_.SetAnswer("wk_GetDataBaseValue", {200, "general"});
    // The key lists the action, table and field, separated by spaces. Both rows fit the request
    // below, and this one wins because it matches more of it.
    web_.SetAnswer("wk_GetDataBaseValue _Settings allowTraffic", {200, "true\n"});
    Ask(WebForm()
            .Add("action", "wk_GetDataBaseValue")
            .Add("table", "_Settings")
            .Add("field", "allowTraffic"));
    EXPECT_FALSE(asker_->response->done);
    EXPECT_EQ(Engine().SecondsUntilFrameNeeded(), 0) << "an answer in flight needs frames";
    Frames(1);
    EXPECT_TRUE(asker_->response->Succeeded());
    EXPECT_EQ(asker_->response->body, "true\n");
    // One more frame is allowed for the sequence to notice the finished answer, which the frame
    // before has delivered.
    Frames(1);
    EXPECT_TRUE(asker_->resumed);
    ASSERT_EQ(web_.SentRequests().size(), 1U);
    EXPECT_EQ(web_.SentRequests()[0].form.Value("field"), "allowTraffic");
}

TEST_F(TableWebRequestsTest, FailuresAreFlaggedWithTheirText) {
    struct Case {
        TableWebRequests::Answer answer;
        bool networkError;
        bool httpError;
        std::string errorText;
    };
    // The last case has status 200 but a body one byte over the limit, so it turns into a network
    // error with the same wording as the curl-backed service uses.
    const Case cases[] = {
        {{0, "", true, "No route to host"}, true, false, "No route to host"},
        {{500, "oops"}, false, true, "HTTP 500"},
        {{302, ""}, false, true, "HTTP 302"},
        {{200, std::string(TableWebRequests::kBodyLimitBytes + 1, 'x')},
         true,
         false,
         "Answer longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        web_.SetDefaultAnswer(c.answer);
        Ask(WebForm().Add("action", "wk_AddAmount"));
        // Two frames cover the delivery and the resumed sequence, so the wait is over before the
        // next round reuses the same Asker.
        Frames(2);
        const WebResponse& response = *asker_->response;
        EXPECT_TRUE(response.done);
        EXPECT_EQ(response.networkError, c.networkError) << c.errorText;
        EXPECT_EQ(response.httpError, c.httpError) << c.errorText;
        EXPECT_EQ(response.errorText, c.errorText);
        EXPECT_FALSE(response.Succeeded());
        if (c.networkError) {
            EXPECT_EQ(response.body, "");
        }
    }
}

TEST_F(TableWebRequestsTest, HeldAnswersStayInFlight) {
    web_.HoldAnswers(true);
    Ask(WebForm().Add("action", "wk_AddAmount"));
    // Without the hold, one frame would deliver the answer; after five the request must still
    // count as in flight.
    Frames(5);
    EXPECT_EQ(web_.InFlight(), 1U);
    EXPECT_FALSE(asker_->resumed);
    web_.HoldAnswers(false);
    Frames(2);
    EXPECT_EQ(web_.InFlight(), 0U);
    EXPECT_TRUE(asker_->resumed);
}

TEST(EngineWebTest, WithoutABackendEveryRequestFailsAsOffline) {
    engine::Engine engine({});
    // The request is still accepted and returns a response; its failure shows after a frame, like
    // any other answer.
    const auto response = engine.web().Post("http://127.0.0.1:9/", WebForm());
    engine.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(response->done);
    EXPECT_TRUE(response->networkError);
}

}  // namespace
