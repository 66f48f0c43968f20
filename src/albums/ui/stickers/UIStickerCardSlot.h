// One sticker's place in a set: an open card and a locked card, showing the one that fits the
// sticker (open once unlocked), and a button raising Clicked with the slot, for locked stickers as
// well (what a click does is the owner's choice). ClearData empties the slot and makes it invisible
// and not clickable. Template fields: "canvasGroup" (node; empty: this object's), "card",
// "lockedCard", "cardButton".
#pragma once

#include <optional>
#include <string>

#include "albums/core/data/StickerRuntimeData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums {
struct StickerConfig;
}

namespace brevok::App::Albums::UI {

class UIStickerCard;
class UIStickerLockedCard;

class UIStickerCardSlot final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Fills the slot and makes it visible and clickable; the config must outlive the slot's use.
    void SetData(const StickerConfig& config, const StickerRuntimeData& data);
    // Shows the new state, keeping the config.
    void UpdateData(const StickerRuntimeData& data);
    void ClearData();

    // The id of the config; empty while the slot is empty.
    [[nodiscard]] const std::string& StickerId() const;
    [[nodiscard]] const StickerConfig* GetStickerConfig() const { return _stickerConfig; }
    [[nodiscard]] const std::optional<StickerRuntimeData>& GetStickerRuntimeData() const {
        return _stickerRuntimeData;
    }
    [[nodiscard]] UIStickerCard* Card() const { return _card.Get(); }
    [[nodiscard]] UIStickerLockedCard* LockedCard() const { return _lockedCard.Get(); }
    [[nodiscard]] bool IsSlotActive() const;

    platform::Event<UIStickerCardSlot&> Clicked;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowData(const StickerRuntimeData& data);
    void SetSlotActive(bool active);

    const StickerConfig* _stickerConfig = nullptr;
    std::optional<StickerRuntimeData> _stickerRuntimeData;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<UIStickerCard> _card;
    platform::Ref<UIStickerLockedCard> _lockedCard;
    platform::Ref<platform::Button> _cardButton;
    platform::SubscriptionId _buttonClicked = 0;
    bool _buttonSubscribed = false;
};

}  // namespace brevok::App::Albums::UI
