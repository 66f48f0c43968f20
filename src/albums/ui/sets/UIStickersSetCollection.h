// The sticker grid of the sets popup: slot i shows the set's i-th sticker (in the set record's
// order) or is cleared; stickers beyond the slots are not shown. A slot's tap raises CardClicked
// while the grid is enabled. Template field: "cardSlots" (list of UIStickerCardSlot).
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace brevok::App::Albums {
class StickersSetRuntimeData;
struct StickersSetConfig;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UIStickerCardSlot;

class UIStickersSetCollection final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Throws the set config's invalid_argument for a sticker id the config lacks.
    void SetData(const StickersSetConfig& config, const StickersSetRuntimeData& data);
    [[nodiscard]] const std::vector<platform::Ref<UIStickerCardSlot>>& CardSlots() const { return _cardSlots; }

    platform::Event<UIStickerCardSlot&> CardClicked;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<platform::Ref<UIStickerCardSlot>> _cardSlots;
    std::vector<std::pair<platform::Ref<UIStickerCardSlot>, platform::SubscriptionId>> _subscriptions;
};

}  // namespace brevok::App::Albums::UI
