// The pity counter, "lucky.wheel.pity_data": {"SpinsWithoutJackpot"}. A record that does not parse
// is logged and reads as 0. The setter writes the record; committing it is the caller's step (a
// spin commits it with its reward). Main thread only.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelPityDataProvider final {
public:
    static constexpr std::string_view SaveKey = "lucky.wheel.pity_data";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    // Loads the record.
    explicit LuckyWheelPityDataProvider(platform::ISettingsStore& store);
    LuckyWheelPityDataProvider(const LuckyWheelPityDataProvider&) = delete;
    LuckyWheelPityDataProvider& operator=(const LuckyWheelPityDataProvider&) = delete;

    [[nodiscard]] int SpinsWithoutJackpot() const { return _spinsWithoutJackpot; }
    void SetSpinsWithoutJackpot(int value);
    // Writes the record's JSON to the store (not committed).
    void Save();

private:
    platform::ISettingsStore& _store;
    int _spinsWithoutJackpot = 0;
};

}  // namespace brevok::App::LuckyWheel
