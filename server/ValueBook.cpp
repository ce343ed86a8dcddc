#include "server/ValueBook.h"

#include "platform/Log.h"

namespace stats {

ValueBook::ValueBook(Store& store, Clock::duration refreshInterval)
    : store_(store), refreshInterval_(refreshInterval), takenAt_(0) {
    Refresh();
}

std::string ValueBook::Lookup(const EntryKey& key) {
    const auto values = Current();
    if (const auto found = values->find(key); found != values->end()) {
        return found->second;
    }
    if (const auto shared = values->find({key.table, key.field, ""}); shared != values->end()) {
        return shared->second;
    }
    return {};
}

std::shared_ptr<const ValueBook::Values> ValueBook::Current() {
    const auto age = Clock::now().time_since_epoch().count() - takenAt_.load();
    // One reader takes the new copy; the others answer from the old one
    // meanwhile.
    if (age >= refreshInterval_.count()) {
        if (const std::unique_lock refreshing(refreshMutex_, std::try_to_lock); refreshing) {
            // A failing store is asked again only after another interval.
            takenAt_ = Clock::now().time_since_epoch().count();
            try {
                Refresh();
            } catch (const StoreError& error) {
                engine::Log::Error(std::string("zintra-stats: values kept from before: ") +
                                   error.what());
            }
        }
    }
    const std::lock_guard lock(copyMutex_);
    return values_;
}

void ValueBook::Refresh() {
    auto values = std::make_shared<Values>();
    for (auto& entry : store_.Values()) {
        values->emplace(std::move(entry.key), std::move(entry.value));
    }
    const std::lock_guard lock(copyMutex_);
    values_ = std::move(values);
    takenAt_ = Clock::now().time_since_epoch().count();
}

}  // namespace stats
