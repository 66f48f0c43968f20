// The skin of a skin offer, in words: its name, its description (shown as what its ability does) and
// its rarity. A skin of another class, or none, empties the three texts. Fields: "titleText",
// "abilityDescriptionText", "rarityText".
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Text;
}  // namespace platform
namespace brevok::Skins {
class BrevokSkin;
}

namespace brevok::OfferSystem::UI {

class UISkinOfferHeaderWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void SetSkin(const Skins::BrevokSkin* skin);

private:
    platform::Ref<platform::Text> _titleText;
    platform::Ref<platform::Text> _abilityDescriptionText;
    platform::Ref<platform::Text> _rarityText;
};

}  // namespace brevok::OfferSystem::UI
