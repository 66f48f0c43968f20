// The features the mini shop can send a player to but which are not in the game yet (quests, PvP
// unlocking, the region rush, idle earning, daily operations, the lucky wheel), as the mini shop
// asks them: whether each is open, from which level, and how to open it; and the wheel's daily
// ticket claims, which the mini shop can offer in place. Until a feature binds its
// own answer the stand-ins below report it closed at level 0 and open nothing. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/time/DateTime.h"
#include "app/types/ECostType.h"
#include "app/types/EUIFlowExitReason.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::MiniShop {

class IMiniShopQuests {
public:
    virtual ~IMiniShopQuests() = default;
    [[nodiscard]] virtual bool IsActive(std::string_view collectionId) const = 0;
    [[nodiscard]] virtual int QuestsStartShowFromLevel() const = 0;
    virtual void Show(std::string_view collectionId) = 0;
    // A collection id and whether it is active now.
    platform::Event<const std::string&, bool> QuestSystemStateChanged;
};

class IMiniShopPvp {
public:
    virtual ~IMiniShopPvp() = default;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    [[nodiscard]] virtual int GetActivateFromLevel() const = 0;
    platform::Event<bool> AvailableChanged;
};

class IMiniShopRegionRush {
public:
    virtual ~IMiniShopRegionRush() = default;
    [[nodiscard]] virtual bool IsSystemActive() const = 0;
    [[nodiscard]] virtual int ActivateFromLevel() const = 0;
    // False when nothing opened; otherwise onComplete runs when the opened flow ends.
    virtual bool Open(std::string_view placement, std::function<void()> onComplete) = 0;
    platform::Event<bool> ActiveStateChanged;
};

// A daily feature opened as a popup that calls back when its flow ends (idle earning, the wheel).
class IMiniShopCallbackFeature {
public:
    virtual ~IMiniShopCallbackFeature() = default;
    [[nodiscard]] virtual bool IsAvailableState() const = 0;
    [[nodiscard]] virtual int ActivateFromLevel() const = 0;
    // Opens the popup for a tap; onComplete runs when its flow ends (at once when it is open already).
    virtual void ShowPopup(std::function<void()> onComplete) = 0;
    platform::Event<bool> AvailableStateChanged;
};

class IMiniShopIdleEarning : public IMiniShopCallbackFeature {};
class IMiniShopLuckyWheel : public IMiniShopCallbackFeature {};

class IMiniShopDailyOperations {
public:
    virtual ~IMiniShopDailyOperations() = default;
    [[nodiscard]] virtual bool IsAvailableState() const = 0;
    [[nodiscard]] virtual int AvailableFromLevel() const = 0;
    virtual platform::Task<app::EUIFlowExitReason> ShowDailyOperationsPopupAsync() = 0;
    platform::Event<bool> AvailableStateChanged;
};

// The lucky wheel's daily ticket claims: a ladder of steps, each free or paid (an ad), reset daily.
class IMiniShopWheelTickets {
public:
    virtual ~IMiniShopWheelTickets() = default;
    // False once every step of the day was claimed.
    [[nodiscard]] virtual bool HasClaimLeft() const = 0;
    [[nodiscard]] virtual bool IsCurrentStepFree() const = 0;
    [[nodiscard]] virtual int CurrentStepAmount() const = 0;
    // Claims the current step paid with costType; false when nothing was claimed.
    virtual bool TryClaim(app::ECostType costType) = 0;
    [[nodiscard]] virtual app::DateTime NextResetTime() const = 0;
    platform::Event<> ClaimsChanged;
    // A new reset time was set.
    platform::Event<> TimerLaunched;
};

class ClosedMiniShopQuests final : public IMiniShopQuests {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopQuests>;
    [[nodiscard]] bool IsActive(std::string_view) const override { return false; }
    [[nodiscard]] int QuestsStartShowFromLevel() const override { return 0; }
    void Show(std::string_view) override {}
};

class ClosedMiniShopPvp final : public IMiniShopPvp {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopPvp>;
    [[nodiscard]] bool IsAvailable() const override { return false; }
    [[nodiscard]] int GetActivateFromLevel() const override { return 0; }
};

class ClosedMiniShopRegionRush final : public IMiniShopRegionRush {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopRegionRush>;
    [[nodiscard]] bool IsSystemActive() const override { return false; }
    [[nodiscard]] int ActivateFromLevel() const override { return 0; }
    bool Open(std::string_view, std::function<void()>) override { return false; }
};

// A closed callback feature opens nothing, so its flow ends at once.
template <class Feature>
class ClosedMiniShopCallbackFeature final : public Feature {
public:
    using Interfaces = platform::di::Interfaces<Feature>;
    [[nodiscard]] bool IsAvailableState() const override { return false; }
    [[nodiscard]] int ActivateFromLevel() const override { return 0; }
    void ShowPopup(std::function<void()> onComplete) override {
        if (onComplete) {
            onComplete();
        }
    }
};

class ClosedMiniShopDailyOperations final : public IMiniShopDailyOperations {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopDailyOperations>;
    [[nodiscard]] bool IsAvailableState() const override { return false; }
    [[nodiscard]] int AvailableFromLevel() const override { return 0; }
    platform::Task<app::EUIFlowExitReason> ShowDailyOperationsPopupAsync() override {
        co_return app::EUIFlowExitReason::NONE;
    }
};

// No wheel yet: nothing to claim, and the next reset is the next local midnight.
class ClosedMiniShopWheelTickets final : public IMiniShopWheelTickets {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopWheelTickets>;
    [[nodiscard]] bool HasClaimLeft() const override { return false; }
    [[nodiscard]] bool IsCurrentStepFree() const override { return false; }
    [[nodiscard]] int CurrentStepAmount() const override { return 0; }
    bool TryClaim(app::ECostType) override { return false; }
    [[nodiscard]] app::DateTime NextResetTime() const override;
};

}  // namespace brevok::MiniShop
