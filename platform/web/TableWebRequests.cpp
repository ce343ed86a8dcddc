/*
 * Records each posted form, picks its answer from the table at once and delivers it at the next
 * Poll that is not held back. Network and HTTP errors are reported through the same response
 * fields as real ones.
 */
#include "platform/web/TableWebRequests.h"

namespace engine {

TableWebRequests::TableWebRequests() {
    defaultAnswer_.networkError = true;
    defaultAnswer_.errorText = "No answer for this request";
}

void TableWebRequests::SetAnswer(const std::string& key, Answer answer) {
    answers_[key] = std::move(answer);
}

const TableWebRequests::Answer& TableWebRequests::AnswerFor(const WebForm& form) const {
    const std::string action = form.Value("action");
    // Action "load", table "scores" and field "best" try "load scores best", then "load". Absent
    // fields leave trailing spaces, so a plain "load" row is found by the second try.
    const std::string detailed = action + " " + form.Value("table") + " " + form.Value("field");
    for (const std::string& key : {detailed, action}) {
        if (const auto row = answers_.find(key); row != answers_.end()) {
            return row->second;
        }
    }
    return defaultAnswer_;
}

std::shared_ptr<const WebResponse> TableWebRequests::Post(const std::string& url,
                                                          const WebForm& form) {
    sent_.push_back({url, form});
    auto response = std::make_shared<WebResponse>();
    // The answer is copied here, so later changes to the table do not affect requests already in
    // flight.
    pending_.push_back({response, AnswerFor(form)});
    return response;
}

void TableWebRequests::Poll() {
    if (hold_) {
        return;
    }
    auto finishing = std::move(pending_);
    pending_.clear();
    for (auto& [response, answer] : finishing) {
        // An oversized body turns into a network error, which below also clears the status and the
        // body.
        if (!answer.networkError && answer.body.size() > kBodyLimitBytes) {
            answer.networkError = true;
            answer.errorText = "Answer longer than " + std::to_string(kBodyLimitBytes) + " bytes";
        }
        response->status = answer.networkError ? 0 : answer.status;
        response->networkError = answer.networkError;
        response->httpError = !answer.networkError && (answer.status < 200 || answer.status > 299);
        response->errorText = answer.networkError   ? answer.errorText
                              : response->httpError ? "HTTP " + std::to_string(answer.status)
                                                    : "";
        response->body = answer.networkError ? "" : answer.body;
        response->done = true;
    }
}

void TableWebRequests::WaitForActivity(double /*seconds*/) {}

}  // namespace engine
