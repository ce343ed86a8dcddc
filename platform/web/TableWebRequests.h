#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/WebRequests.h"

namespace engine {

// Answers from a table instead of the network: for tests and for runs without
// a network backend. An answer arrives at the Poll after its Post, as with a
// real server, so a sequence waits at least one frame for it.
class TableWebRequests : public WebRequests {
public:
    struct Answer {
        long status = 200;
        std::string body;
        bool networkError = false;
        std::string errorText;
    };
    struct Sent {
        std::string url;
        WebForm form;
    };

    // Without a matching row: a network error, as when nothing answers.
    TableWebRequests();

    // Rows are keyed by the form's "action", optionally followed by a space,
    // its "table", a space and its "field"; the most specific row wins.
    void SetAnswer(const std::string& key, Answer answer);
    void SetDefaultAnswer(Answer answer) { defaultAnswer_ = std::move(answer); }
    // Requests stay in flight until answers are released again.
    void HoldAnswers(bool hold) { hold_ = hold; }
    const std::vector<Sent>& SentRequests() const { return sent_; }

    std::shared_ptr<const WebResponse> Post(const std::string& url, const WebForm& form) override;
    void Poll() override;
    std::size_t InFlight() const override { return pending_.size(); }
    void WaitForActivity(double seconds) override;

private:
    struct Pending {
        std::shared_ptr<WebResponse> response;
        Answer answer;
    };
    const Answer& AnswerFor(const WebForm& form) const;

    std::map<std::string, Answer> answers_;
    Answer defaultAnswer_;
    std::vector<Sent> sent_;
    std::vector<Pending> pending_;
    bool hold_ = false;
};

}  // namespace engine
