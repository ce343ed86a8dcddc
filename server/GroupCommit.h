#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "server/Store.h"

namespace stats {

// Makes every counter durable before its caller is answered, with one commit
// for all the increments that arrive together instead of one sync each: a
// single writer thread takes everything queued, commits it in one
// transaction, then releases all those waiting on it.
class GroupCommit {
public:
    explicit GroupCommit(Store& store);
    // Commits what is queued, then stops the writer.
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Blocks until the increment is committed; false when the store failed
    // (the increment is then not counted).
    bool Add(Increment increment);

private:
    // What one caller waits on; it lives on that caller's stack.
    struct Waiter {
        Increment increment;
        bool done = false;
        bool committed = false;
    };

    void RunWriter();
    bool Commit(const std::vector<Waiter*>& batch);

    Store& store_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::vector<Waiter*> queue_;
    bool stopping_ = false;
    std::thread writer_;
};

// Sums the increments of equal keys and sorts them by key, so that one
// statement never touches a row twice and concurrent writers lock rows in
// the same order.
std::vector<Increment> MergeIncrements(std::vector<Increment> increments);

}  // namespace stats
