// The card of a sticker not found yet: only its rarity stars. Template fields: "canvasGroup"
// (node; empty: this object's), "rarityWidget".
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

namespace brevok::App::Albums::UI {

class UIStickerRarityWidget;

class UIStickerLockedCard final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void SetData(const StickerRuntimeData& data);
    void ClearData() { _stickerRuntimeData.reset(); }
    // Canvas alpha 1 or 0.
    void SetActive(bool active);

    [[nodiscard]] const std::optional<StickerRuntimeData>& GetStickerRuntimeData() const {
        return _stickerRuntimeData;
    }

protected:
    void Awake() override;

private:
    std::optional<StickerRuntimeData> _stickerRuntimeData;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<UIStickerRarityWidget> _rarityWidget;
};

}  // namespace brevok::App::Albums::UI
