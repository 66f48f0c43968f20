// The sets popup ("UIStickersSetPopup"): one set of the album at a time, its title block, its
// sticker grid and buttons to the previous and next set. The index is clamped into the album's sets;
// the previous button works above the first set, the next one below the last. A tap on an unlocked
// sticker opens its preview (the preview marks it viewed as it closes), then the slot drops its
// badge; a locked sticker does nothing. Parts: a Popup on the same object; template fields
// "titleItem", "collection", "previousButton", "nextButton".
#pragma once

#include <string_view>

#include "albums/core/data/AlbumRuntimeData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Popup;
}  // namespace platform

namespace brevok::App::Albums {
class AlbumsConfigProvider;
struct StickerRuntimeData;
struct StickersSetConfig;
struct StickersSetGenData;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class AlbumsPopupController;
class UIStickerCardSlot;
class UIStickersSetCollection;
class UIStickersSetTitleItem;

class UIStickersSetPopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UIStickersSetPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(AlbumsConfigProvider& albumsConfigProvider, AlbumsPopupController& albumsPopupController);

    // Shows the album's set at stickersSetIndex (clamped) and opens the popup.
    void Show(const AlbumRuntimeData& album, int stickersSetIndex);
    void ShowPreviousSet() { ShowSet(_currentSetIndex - 1); }
    void ShowNextSet() { ShowSet(_currentSetIndex + 1); }

    [[nodiscard]] int CurrentSetIndex() const { return _currentSetIndex; }
    [[nodiscard]] bool IsPreviousInteractable() const;
    [[nodiscard]] bool IsNextInteractable() const;

    // index clamped to 0..count-1 (0 for an empty album).
    [[nodiscard]] static int ClampSetIndex(int index, int count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowSet(int index);
    void OnCardClicked(UIStickerCardSlot& slot);
    platform::Task<void> ShowPreviewAndMarkViewed(platform::Ref<UIStickerCardSlot> slot,
                                                  StickerRuntimeData sticker);

    platform::Ref<platform::Popup> _popup;
    platform::Ref<UIStickersSetTitleItem> _titleItem;
    platform::Ref<UIStickersSetCollection> _stickersSetCollection;
    platform::Ref<platform::Button> _previousSetButton;
    platform::Ref<platform::Button> _nextSetButton;
    AlbumsConfigProvider* _albumsConfigProvider = nullptr;
    AlbumsPopupController* _albumsPopupController = nullptr;

    AlbumRuntimeData _albumRuntimeData;
    int _currentSetIndex = 0;
    const StickersSetConfig* _setConfig = nullptr;
    StickersSetRuntimeData _setRuntimeData;
    const StickersSetGenData* _setGenData = nullptr;
    platform::CancellationTokenSource _lifetime;
    platform::SubscriptionId _cardClicked = 0;
    platform::SubscriptionId _previousClicked = 0;
    platform::SubscriptionId _nextClicked = 0;
    bool _isSubscribed = false;
};

}  // namespace brevok::App::Albums::UI
