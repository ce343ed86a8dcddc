#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "server/Store.h"

namespace stats {

// The remote variables as the endpoint answers them. Reads come from an
// in-memory copy of the store's values, taken again when it is older than the
// refresh interval, so a value set while the server runs is answered from
// then on and reads never wait on the store's writes.
class ValueBook {
public:
    using Clock = std::chrono::steady_clock;

    // Takes the first copy; throws StoreError when the store cannot be read.
    ValueBook(Store& store, Clock::duration refreshInterval);

    // The value set for the key's device, else the one set without a device,
    // else empty.
    std::string Lookup(const EntryKey& key);

private:
    using Values = std::map<EntryKey, std::string>;

    std::shared_ptr<const Values> Current();
    void Refresh();

    Store& store_;
    const Clock::duration refreshInterval_;
    std::mutex copyMutex_;
    std::shared_ptr<const Values> values_;
    std::atomic<Clock::rep> takenAt_;
    std::mutex refreshMutex_;
};

}  // namespace stats
