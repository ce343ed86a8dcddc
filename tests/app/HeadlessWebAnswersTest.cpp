/*
 * Checks that the wait after a headless run lasts until web requests are answered, including one
 * sent only because of an earlier answer, and that it gives up at a limit. The fixture gives the
 * engine a table of prepared answers and a component that asks two questions in turn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/web/TableWebRequests.h"
#include "support/EngineFixture.h"

namespace {

using engine::TableWebRequests;

// Asks twice in a row, the second question only after the first answer, as
// a chain of queries does.
class TwoQuestions : public engine::Component {
public:
    std::vector<std::string> answers;

protected:
    void OnFirstFrame() override { StartSequence(Ask()); }

private:
    engine::Sequence Ask() {
        co_await AskOne("first");
        co_await AskOne("second");
    }
    // Takes its text by value, so that the coroutine owns it while suspended.
    engine::Sequence AskOne(std::string action) {
        const auto response = engine::Engine::Current().web().Post(
            "http://127.0.0.1:1/", engine::WebForm().Add("action", action));
        // The raw pointer stays valid because the local response lives in the suspended coroutine.
        co_await engine::WaitUntil{[answer = response.get()] { return answer->done; }};
        answers.push_back(response->body);
    }
};

class HeadlessWebAnswersTest : public testsupport::EngineFixture {
protected:
    HeadlessWebAnswersTest() {
        web_.SetAnswer("first", {200, "one"});
        web_.SetAnswer("second", {200, "two"});
        Engine().SetWeb(&web_);
        asker_ = Engine().CreateObject("Asker")->AddComponent<TwoQuestions>();
    }

    TableWebRequests web_;
    TwoQuestions* asker_ = nullptr;
};

TEST_F(HeadlessWebAnswersTest, TheRunEndsOnlyAfterTheAnswersAndWhatTheyLedTo) {
    zintra::RunHeadless(Engine(), 1);
    // The second question is not yet sent here, so waiting for this one request alone would miss
    // it.
    ASSERT_EQ(web_.InFlight(), 1U);

    zintra::WaitForWebAnswers(Engine());

    EXPECT_EQ(asker_->answers, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(web_.InFlight(), 0U);
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(HeadlessWebAnswersTest, AnAnswerThatNeverComesStopsTheWaitAfterItsLimit) {
    // With the first answer held back the second question is never asked, hence one request in the
    // error line.
    web_.HoldAnswers(true);
    zintra::RunHeadless(Engine(), 1);

    zintra::WaitForWebAnswers(Engine(), 0.05);

    EXPECT_TRUE(asker_->answers.empty());
    EXPECT_TRUE(log_.HasError("1 web requests still in flight"))
        << testing::PrintToString(log_.errors);
}

}  // namespace
