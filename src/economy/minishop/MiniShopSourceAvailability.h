// Whether a go-to source's destination is open, and why not: no connection, or a level the player
// has not reached yet (Value holds it).
#pragma once

namespace brevok::MiniShop {

enum class MiniShopSourceUnavailableReason { None = 0, LockedByLevel = 10, Offline = 20 };

struct MiniShopSourceAvailability {
    bool IsAvailable = true;
    MiniShopSourceUnavailableReason Reason = MiniShopSourceUnavailableReason::None;
    int Value = 0;

    static constexpr MiniShopSourceAvailability Available() { return {}; }
    static constexpr MiniShopSourceAvailability LockedAt(int level) {
        return {false, MiniShopSourceUnavailableReason::LockedByLevel, level};
    }
    static constexpr MiniShopSourceAvailability Offline() {
        return {false, MiniShopSourceUnavailableReason::Offline, 0};
    }
    friend bool operator==(const MiniShopSourceAvailability&, const MiniShopSourceAvailability&) = default;
};

}  // namespace brevok::MiniShop
