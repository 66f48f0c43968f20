// Makes the reward cards of one opened pack under its own object and destroys them at the end of
// the presentation. It remembers the cards it made, so destroying a list never touches a card that
// is already gone. Template field: "rewardCardItemTemplate" (the card template's key). Main thread
// only.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "albums/pack_opening/cards/UIStickerPackOpenRewardData.h"
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform::di {
class ComponentInjectors;
}

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::App::Albums::PackOpening {

class UICardsFactory final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::Vibrations::VibrationsController& vibrationsController);

    // One card per record, same order, each a child of this object with the record set. Throws
    // std::runtime_error "UICardsFactory->Create: ..." when the template gives no card (the cards
    // made so far are destroyed).
    [[nodiscard]] CardList Create(std::span<const UIStickerPackOpenRewardData> rewards);
    // Destroys every card of the list that this factory made and that still exists.
    void DestroyCards(const CardList& cards);
    // The cards made and not destroyed yet.
    [[nodiscard]] int AliveCount() const;

private:
    std::string _rewardCardItemTemplate;
    Dravik::Vibrations::VibrationsController* _vibrationsController = nullptr;
    std::vector<platform::Ref<UIStickerPackRewardCardItem>> _made;
};

}  // namespace brevok::App::Albums::PackOpening
