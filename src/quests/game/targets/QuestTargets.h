// The game's unlock conditions of quests: rewarded ads being switched on (read once at start) and
// PvP being unlocked at the current campaign level.
#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/model/BaseQuestTargetData.h"
#include "quests/library/targets/BaseQuestTargetProvider.h"

namespace brevok::Gameplays {
class GameplayDataController;
}
namespace brevok::Modules::Ads {
class AdsRewardsService;
}

namespace Dravik::Quests {

// PvP is unlocked.
class QuestTargetPvpUnlockData final : public BaseQuestTargetData {
public:
    QuestTargetPvpUnlockData() = default;
    [[nodiscard]] std::shared_ptr<BaseQuestTargetData> Clone() const override {
        return std::make_shared<QuestTargetPvpUnlockData>(*this);
    }
};

}  // namespace Dravik::Quests

namespace brevok::Quests {

// Rewarded ads are switched on (IsEnabled true) or off (false).
class QuestTargetAdEnabledData final : public Dravik::Quests::BaseQuestTargetData {
public:
    explicit QuestTargetAdEnabledData(bool isEnabled) : _isEnabled(isEnabled) {}
    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] std::shared_ptr<BaseQuestTargetData> Clone() const override {
        return std::make_shared<QuestTargetAdEnabledData>(*this);
    }

private:
    bool _isEnabled = true;
};

// From which absolute level PvP plays, as the PvP feature configures it; false while the game has no
// PvP, which keeps its quests locked.
class IPvpActivationLevel {
public:
    virtual ~IPvpActivationLevel() = default;
    [[nodiscard]] virtual bool TryGetActivateFromLevel(int& level) const = 0;
};

// Keeps the value of rewarded ads being switched on read at start; later switches are not seen.
class QuestTargetAdEnabledProvider final
    : public Dravik::Quests::BaseQuestTargetProvider<QuestTargetAdEnabledData>,
      public platform::di::IInitializable {
public:
    using Interfaces =
        platform::di::Interfaces<Dravik::Quests::IQuestTargetProvider, platform::di::IInitializable>;
    using Inject = platform::di::Inject<const Modules::Ads::AdsRewardsService&>;
    explicit QuestTargetAdEnabledProvider(const Modules::Ads::AdsRewardsService& ads) : _ads(ads) {}

    void Initialize() override;
    [[nodiscard]] bool Evaluate(const QuestTargetAdEnabledData& data) const override {
        return _isEnabled == data.IsEnabled();
    }

private:
    const Modules::Ads::AdsRewardsService& _ads;
    bool _isEnabled = false;
};

// Unlocked while the absolute level is at least PvP's activation level; announces only real changes.
class QuestTargetPvpUnlockProvider final
    : public Dravik::Quests::BaseQuestTargetProvider<Dravik::Quests::QuestTargetPvpUnlockData>,
      public platform::di::IInitializable,
      public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::IQuestTargetProvider,
                                                platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<Gameplays::GameplayDataController&, const IPvpActivationLevel&>;
    QuestTargetPvpUnlockProvider(Gameplays::GameplayDataController& gameplayData,
                                 const IPvpActivationLevel& pvp)
        : _gameplayData(gameplayData), _pvp(pvp) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }
    [[nodiscard]] bool Evaluate(const Dravik::Quests::QuestTargetPvpUnlockData& /*data*/) const override {
        return _isUnlocked;
    }

private:
    [[nodiscard]] bool IsUnlocked(int level) const;

    Gameplays::GameplayDataController& _gameplayData;
    const IPvpActivationLevel& _pvp;
    platform::SubscriptionBag _subscriptions;
    bool _isUnlocked = false;
};

}  // namespace brevok::Quests
