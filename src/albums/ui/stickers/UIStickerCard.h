// The open card of an unlocked sticker: icon and title, rarity stars and the new-sticker badge,
// shown at once while the sticker has not been viewed. Also the large card of the preview popup and
// the cards of the stars store's duplicates information. Template fields: "canvasGroup" (node;
// empty: this object's), "infoItem", "rarityWidget", "newBadge".
#pragma once

#include <optional>

#include "albums/core/data/StickerRuntimeData.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums {
struct StickerConfig;
}

namespace brevok::App::Albums::UI {

class UINotifierWidget;
class UIStickerInfoItem;
class UIStickerRarityWidget;

class UIStickerCard final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The config must outlive the card's use of it (the albums config does).
    void SetData(const StickerConfig& config, const StickerRuntimeData& data);
    void ClearData();
    // Canvas alpha 1 or 0.
    void SetActive(bool active);
    // Hides the new-sticker badge at once.
    void OnStickerViewed();

    [[nodiscard]] const StickerConfig* GetStickerConfig() const { return _stickerConfig; }
    [[nodiscard]] const std::optional<StickerRuntimeData>& GetStickerRuntimeData() const {
        return _stickerRuntimeData;
    }
    [[nodiscard]] UINotifierWidget* NewBadge() const { return _newBadge.Get(); }

protected:
    void Awake() override;

private:
    const StickerConfig* _stickerConfig = nullptr;
    std::optional<StickerRuntimeData> _stickerRuntimeData;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<UIStickerInfoItem> _infoItem;
    platform::Ref<UIStickerRarityWidget> _rarityWidget;
    platform::Ref<UINotifierWidget> _newBadge;
};

}  // namespace brevok::App::Albums::UI
