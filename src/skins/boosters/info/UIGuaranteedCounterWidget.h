// How far the booster's guaranteed fragments are: the rarity's fragments icon, the label with the
// localized rarity as "VALUE", and "<opened since the last one>/<pity limit>". Fields: "iconImage"
// (an Image), "labelText", "countText" (Texts).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Image;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace project::Rewards {
class RewardsIconsProvider;
}

namespace brevok::Boosters {

struct BoosterInfoGuaranteedData;

class UIGuaranteedCounterWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(project::Rewards::RewardsIconsProvider& icons) { _icons = &icons; }

    void SetData(const BoosterInfoGuaranteedData& data);

private:
    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::Text> _labelText;
    platform::Ref<platform::Text> _countText;
    project::Rewards::RewardsIconsProvider* _icons = nullptr;
};

}  // namespace brevok::Boosters
