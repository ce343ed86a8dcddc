#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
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
    using Values = std::map<EntryKey, std::string>;

    // Takes the first copy; throws StoreError when the store cannot be read.
    ValueBook(Store& store, Clock::duration refreshInterval);

    // The value set for the key's device, else the one set without a device,
    // else empty.
    std::string Lookup(const EntryKey& key);

private:
    void RefreshWhenOld();
    void Refresh();
    const Values& ThisThreadsCopy();

    Store& store_;
    const Clock::duration refreshInterval_;
    // Tells the thread-local copies of different books apart.
    const std::uint64_t id_;
    std::mutex refreshMutex_;
    std::mutex copyMutex_;
    std::shared_ptr<const Values> values_;
    // Readers compare it with their thread's copy, so that the shared copy
    // is only locked once per refresh and thread.
    std::atomic<std::uint64_t> version_ = 0;
    std::atomic<Clock::rep> takenAt_ = 0;
};

}  // namespace stats
