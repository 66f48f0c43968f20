// The reminder of waiting sticker packs: planned for a slot while an album exists and a pack waits in
// the queue or a start or daily pack would be granted at that slot.
#pragma once

#include <memory>

#include "albums/core/notifications/AlbumsNotificationsGroupConfig.h"
#include "platform/di/Inject.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroup.h"
#include "services/notifications/game/groups/BaseGameNotificationsGroupInstaller.h"

namespace brevok::App::Albums {

// Forward declarations are enough here, since the group only holds references; the .cpp includes
// the full types before calling them.
class AlbumsAutoPackGrantController;
class AlbumsCurrentRuntimeDataController;
class AlbumsStickerPackQueueStorage;

// Supplies only the decision whether a slot fits. The config and the localization go straight to
// the base class, and the group is exposed as IGameNotificationsGroup, not under its own type.
class HaveStickersPacksNotificationsGroup final
    : public Dravik::Notifications::BaseGameNotificationsGroup<AlbumsNotificationsGroupConfig> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Notifications::IGameNotificationsGroup>;
    using Inject =
        platform::di::Inject<std::shared_ptr<AlbumsNotificationsGroupConfig>, platform::Localization&,
                             const AlbumsCurrentRuntimeDataController&, const AlbumsStickerPackQueueStorage&,
                             const AlbumsAutoPackGrantController&>;
    // Takes its arguments in the order of the Inject list. The three albums objects are kept by
    // reference and must outlive the group.
    HaveStickersPacksNotificationsGroup(std::shared_ptr<AlbumsNotificationsGroupConfig> config,
                                        platform::Localization& localization,
                                        const AlbumsCurrentRuntimeDataController& current,
                                        const AlbumsStickerPackQueueStorage& queue,
                                        const AlbumsAutoPackGrantController& grants)
        : BaseGameNotificationsGroup(std::move(config), localization),
          _current(current),
          _queue(queue),
          _grants(grants) {}

    // time is the slot being planned, not the present moment: a pack that becomes due by then
    // counts, while the queue is judged as it is now.
    [[nodiscard]] bool IsCanBeScheduled(const app::DateTime& time) const override;

private:
    const AlbumsCurrentRuntimeDataController& _current;
    const AlbumsStickerPackQueueStorage& _queue;
    // Const, so planning a reminder can ask about a grant but not call a changing method through
    // it.
    const AlbumsAutoPackGrantController& _grants;
};

using HaveStickersPacksNotificationsGroupInstaller =
    Dravik::Notifications::GameNotificationsGroupInstaller<HaveStickersPacksNotificationsGroup>;

}  // namespace brevok::App::Albums
