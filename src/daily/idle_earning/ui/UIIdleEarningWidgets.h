// The idle popups' small widgets: the notifier icon, the per-hour rate list and its items, and
// the maximum idle time label. Template fields are named after the members without the underscore.
#pragma once

#include <string>
#include <vector>

#include "battle/rewards/ERewardType.h"
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
namespace project::Rewards {
class ILevelRewardCalculator;
}
namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::IdleEarning {

class IdleEarningRewardsService;

// Fields: icon.
class UIIdleEarningNotifierWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void UpdateContent(bool isActive);

private:
    platform::Ref<platform::GameObject> _icon;
};

// One rate of the list: the currency id it shows and its text. Fields: rewardType (an int),
// id, rateText.
class UIIdleEarningRateItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    [[nodiscard]] const std::string& Id() const { return _id; }
    // The amount per hour, shortened with "k" from 1,000.
    void SetRateText(float rate);

private:
    project::Rewards::ERewardType _rewardType = project::Rewards::ERewardType::CURRENCY;
    std::string _id;
    platform::Ref<platform::Text> _rateText;
};

// Shows each item whose currency the current band lists with ShowRate, at its hourly rate.
// Fields: items.
class IdleEarningRateItemsWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IdleEarningRewardsService& rewards, const project::Rewards::ILevelRewardCalculator& rates,
                   const Gameplays::ILevelProvider& level);

    void UpdateContent();
    // The row's amount per hour: a currency by level pays the level's rate times Rate.
    [[nodiscard]] float GetRateValue(const IdleEarningRewardData& row) const;
    void DisableItems();

private:
    std::vector<platform::Ref<UIIdleEarningRateItem>> _items;
    IdleEarningRewardsService* _rewards = nullptr;
    const project::Rewards::ILevelRewardCalculator* _rates = nullptr;
    const Gameplays::ILevelProvider* _level = nullptr;
};

// The cap in whole hours. Fields: text.
class UIMaxIdleTimeWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void UpdateMaxIdleTime(int maxIdleMinutes);

private:
    platform::Ref<platform::Text> _text;
};

}  // namespace brevok::IdleEarning
