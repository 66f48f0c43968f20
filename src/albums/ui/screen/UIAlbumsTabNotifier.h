// The albums tab's badge: shown while a sticker pack waits in the queue or the current album holds
// an unlocked sticker not viewed yet; fades on changes. A new album also has the bar look at its
// tabs again, so the albums tab opens as soon as the first album exists. Template field: "notifier"
// (UINotifierWidget).
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace brevok::Gameplays {
class ILevelProvider;
}
namespace brevok::App::Albums {
class AlbumRuntimeData;
class AlbumsCurrentRuntimeDataController;
class AlbumsStickerPackQueueStorage;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UINotifierWidget;

class UIAlbumsTabNotifier final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(AlbumsStickerPackQueueStorage& queue, AlbumsCurrentRuntimeDataController& runtimeDataController,
                   brevok::Gameplays::ILevelProvider& levels);

    // A pack queued, or an unlocked sticker not viewed in the album.
    [[nodiscard]] static bool ShouldShow(int queuedPacks, const AlbumRuntimeData& album);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Refresh(bool animated);
    void OnDataUpdated(bool isNewData);

    platform::Ref<UINotifierWidget> _notifier;
    AlbumsStickerPackQueueStorage* _queue = nullptr;
    AlbumsCurrentRuntimeDataController* _runtimeDataController = nullptr;
    brevok::Gameplays::ILevelProvider* _levels = nullptr;
    platform::SubscriptionId _queueChanged = 0;
    platform::SubscriptionId _dataUpdated = 0;
    platform::SubscriptionId _stickerUnlocked = 0;
    platform::SubscriptionId _stickerViewed = 0;
    bool _isSubscribed = false;
    bool _isInjected = false;
};

}  // namespace brevok::App::Albums::UI
