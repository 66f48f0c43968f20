// The albums tab's badge: shown while a sticker pack waits in the queue or the current album holds
// an unlocked sticker not viewed yet; fades on changes. Template field: "notifier" (UINotifierWidget).
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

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
    void Construct(AlbumsStickerPackQueueStorage& queue, AlbumsCurrentRuntimeDataController& runtimeDataController);

    // A pack queued, or an unlocked sticker not viewed in the album.
    [[nodiscard]] static bool ShouldShow(int queuedPacks, const AlbumRuntimeData& album);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Refresh(bool animated);

    platform::Ref<UINotifierWidget> _notifier;
    AlbumsStickerPackQueueStorage* _queue = nullptr;
    AlbumsCurrentRuntimeDataController* _runtimeDataController = nullptr;
    platform::SubscriptionId _queueChanged = 0;
    platform::SubscriptionId _dataUpdated = 0;
    platform::SubscriptionId _stickerUnlocked = 0;
    platform::SubscriptionId _stickerViewed = 0;
    bool _isSubscribed = false;
    bool _isInjected = false;
};

}  // namespace brevok::App::Albums::UI
