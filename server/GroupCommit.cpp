/*
 * Callers queue a pointer to their own waiter and sleep, while the writer thread swaps out the
 * whole queue, commits it without holding the mutex and wakes them with the shared outcome. The
 * mutex guards the queue, the stop flag and the waiters' results.
 */
#include "server/GroupCommit.h"

#include <algorithm>

#include "platform/Log.h"

namespace stats {

GroupCommit::GroupCommit(Store& store) : store_(store), writer_([this] { RunWriter(); }) {}

GroupCommit::~GroupCommit() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_one();
    writer_.join();
}

bool GroupCommit::Add(Increment increment) {
    Waiter waiter{std::move(increment)};
    std::unique_lock lock(mutex_);
    if (stopping_) {
        return false;
    }
    queue_.push_back(&waiter);
    // Only the first entry needs to wake the writer: it takes the whole queue at once, and after a
    // commit it checks the queue again before sleeping.
    if (queue_.size() == 1) {
        queued_.notify_one();
    }
    finished_.wait(lock, [&waiter] { return waiter.done; });
    return waiter.committed;
}

void GroupCommit::RunWriter() {
    std::vector<Waiter*> batch;
    std::unique_lock lock(mutex_);
    while (true) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // The wait ended with nothing queued, so this is a stop. Work still queued at a stop is
        // committed first.
        if (queue_.empty()) {
            return;
        }
        batch.swap(queue_);
        // Unlocked during the commit, so new callers can queue up for the next batch.
        lock.unlock();
        const bool committed = Commit(batch);
        lock.lock();
        // The waiters live on their callers' stacks and may vanish once done is set and the mutex
        // is released, so the pointers must not be used after this locked section.
        for (auto* waiter : batch) {
            waiter->committed = committed;
            waiter->done = true;
        }
        batch.clear();
        finished_.notify_all();
    }
}

bool GroupCommit::Commit(const std::vector<Waiter*>& batch) {
    std::vector<Increment> increments;
    increments.reserve(batch.size());
    for (const auto* waiter : batch) {
        increments.push_back(waiter->increment);
    }
    try {
        store_.AddAll(MergeIncrements(std::move(increments)));
        return true;
    } catch (const StoreError& error) {
        engine::Log::Error(std::string("zintra-stats: ") + error.what());
        return false;
    }
}

std::vector<Increment> MergeIncrements(std::vector<Increment> increments) {
    std::sort(increments.begin(), increments.end(),
              [](const Increment& a, const Increment& b) { return a.key < b.key; });
    std::vector<Increment> merged;
    for (auto& increment : increments) {
        if (!merged.empty() && merged.back().key == increment.key) {
            // Amounts 2 and 3 for one key become a single increment of 5; sorting has put equal
            // keys side by side.
            merged.back().amount += increment.amount;
        } else {
            merged.push_back(std::move(increment));
        }
    }
    return merged;
}

}  // namespace stats
