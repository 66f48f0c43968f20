// The player's owned units of each consumable bonus, saved as "bonus.<MEMBER_NAME>" ints and cached.
// Every change is written to the store at once and announced; committing it (Save) is the caller's
// step (the rewards collector commits a grant whole). A saved value that is not a non-negative int
// is logged and reset to the caller's default. Main thread only.
#pragma once

#include <map>
#include <string>

#include "battle/rewards/EBonusType.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Bonuses {

class BonusAmountService final {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit BonusAmountService(platform::ISettingsStore& store) : _store(store) {}
    BonusAmountService(const BonusAmountService&) = delete;
    BonusAmountService& operator=(const BonusAmountService&) = delete;

    // Writes defaultAmount first when the type was never stored; then the stored amount.
    int GetOrCreateAmount(EBonusType type, int defaultAmount);
    // The amount; 0 when never stored (nothing is written).
    [[nodiscard]] int GetAmount(EBonusType type);
    // Adds amount, writes the sum, raises AmountChanged and returns the sum.
    int Earn(EBonusType type, int amount);
    // Takes amount when at least that many are owned; false and no change otherwise.
    bool TrySpend(EBonusType type, int amount);
    // Writes amount; always true.
    bool TrySetAmount(EBonusType type, int amount);

    // "bonus." + the member name.
    [[nodiscard]] static std::string GetPrefsId(EBonusType type);

    platform::Event<EBonusType, int> AmountChanged;

private:
    void SetAmount(EBonusType type, int amount);
    int GetEntry(EBonusType type, int defaultValue);

    platform::ISettingsStore& _store;
    std::map<EBonusType, int> _entries;
};

}  // namespace brevok::Bonuses
