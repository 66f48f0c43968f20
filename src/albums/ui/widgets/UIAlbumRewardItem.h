// One reward of an album or set rewards row: its icon, its amount (shown only above 0) and the
// grand-prize marks. Template fields: "iconImage" (Image), "amountText" (Text, may be missing),
// "grandPrizeContainers" (nodes shown only on the grand prize).
#pragma once

#include <string>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Image;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::UI {

class UIAlbumRewardItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void SetData(const project::Rewards::RewardEntityData& reward, bool isGrandPrize,
                 const std::string& icon);
    void SetActive(bool active);

    // Whether the item already shows exactly this reward, so a refresh can skip the icon look-up.
    [[nodiscard]] bool Shows(const project::Rewards::RewardEntityData& reward, bool isGrandPrize) const;
    [[nodiscard]] bool IsGrandPrize() const { return _isGrandPrize; }
    [[nodiscard]] const project::Rewards::RewardEntityData& Reward() const { return _reward; }

private:
    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::Text> _amountText;
    std::vector<platform::Ref<platform::GameObject>> _grandPrizeContainers;
    project::Rewards::RewardEntityData _reward;
    bool _isGrandPrize = false;
    bool _hasData = false;
};

// Shared by both reward items: the amount text enabled only above 0.
void ShowRewardAmount(platform::Text* text, int amount);

}  // namespace brevok::App::Albums::UI
