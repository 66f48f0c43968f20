// The features the mini shop can send a player to but which are not in the game yet (quests, PvP
// unlocking, the region rush, idle earning, daily operations, the lucky wheel), as the mini shop
// asks them: whether each is open, from which level, and how to open it. Until a feature binds its
// own answer the stand-ins below report it closed at level 0 and open nothing. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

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

}  // namespace brevok::MiniShop
