/*
 * Does for the later stages what RegisterPackOpeningComponents does for the unpack stage: it
 * passes the registry and the injectors to each component's static Register. Neither function
 * calls the other, so a screen whose templates use components of both groups has to run both
 * before it instantiates them.
 */
#include "albums/pack_opening/PackOpeningStagesComponents.h"

#include "albums/pack_opening/duplicates/UIConvertDuplicatesPlayer.h"
#include "albums/pack_opening/duplicates/UIDuplicateStarItem.h"
#include "albums/pack_opening/duplicates/UIDuplicateStarsFlyPlayer.h"
#include "albums/pack_opening/unlocked/UIUnlockedCardsPlayer.h"
#include "albums/pack_opening/unlocked/UIUnlockedCardsToLinePlayer.h"
#include "albums/pack_opening/unlocked/UIUnlockedCardsToSetsPlayer.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::App::Albums::PackOpening {

void RegisterPackOpeningStagesComponents(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    UIUnlockedCardsPlayer::Register(registry, injectors);
    UIUnlockedCardsToLinePlayer::Register(registry, injectors);
    UIUnlockedCardsToSetsPlayer::Register(registry, injectors);
    UIConvertDuplicatesPlayer::Register(registry, injectors);
    UIDuplicateStarsFlyPlayer::Register(registry, injectors);
    UIDuplicateStarItem::Register(registry, injectors);
}

}  // namespace brevok::App::Albums::PackOpening
