#pragma once

namespace engine {

// The platform's in-app rating prompt. The platform decides whether a request
// shows anything; asking first only tells whether a request may be made now.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual bool CanRequestReview() = 0;
    virtual void RequestReview() = 0;
};

// The desktop stand-in: shows nothing, counts the requests, and declines when
// told to, so that runs and tests can take either answer.
class DesktopStoreReview : public StoreReview {
public:
    explicit DesktopStoreReview(bool allowsRequests = true) : allowsRequests_(allowsRequests) {}

    void SetAllowsRequests(bool allows) { allowsRequests_ = allows; }
    bool CanRequestReview() override { return allowsRequests_; }
    void RequestReview() override;

    int requests() const { return requests_; }

private:
    bool allowsRequests_;
    int requests_ = 0;
};

}  // namespace engine
