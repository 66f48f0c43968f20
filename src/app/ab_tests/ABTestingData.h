// The A/B test and group the app last saw, kept in the settings store under "ab_testing_test" and
// "ab_testing_group" (empty texts when none). Every change is written and flushed at once. The store
// is owned by the container and outlives this record.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Dravik::ABTesting {

class ABTestingData final {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit ABTestingData(platform::ISettingsStore& store) : _store(store) {}
    ABTestingData(const ABTestingData&) = delete;
    ABTestingData& operator=(const ABTestingData&) = delete;

    [[nodiscard]] std::string Test() const;
    [[nodiscard]] std::string Group() const;
    // Writes both texts and flushes the store.
    void Save(std::string_view test, std::string_view group);

private:
    platform::ISettingsStore& _store;
};

}  // namespace Dravik::ABTesting
