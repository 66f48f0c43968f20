/*
 * Hands the scene registry and the injectors to the static Register of each unpack-stage
 * component, which adds the type under its name together with its template fields. Templates refer
 * to components by these names, so this has to run before a template that uses them is
 * instantiated.
 */
#include "albums/pack_opening/PackOpeningComponents.h"

#include "albums/pack_opening/cards/UICardsFactory.h"
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "albums/pack_opening/flow/UIOpenNextWidget.h"
#include "albums/pack_opening/unpack/UICardsFlyPlayer.h"
#include "albums/pack_opening/unpack/UICardsRevealPlayer.h"
#include "albums/pack_opening/unpack/UIOpenStickerPackPlayer.h"
#include "albums/pack_opening/unpack/UITapToContinueWidget.h"
#include "albums/pack_opening/unpack/UITapToUnpackWidget.h"
#include "albums/pack_opening/unpack/UIUnpackCardsPlayer.h"
#include "albums/pack_opening/unpack/UIVisualStyleSetter.h"
#include "app/components/AnimatorEventsHandler.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::App::Albums::PackOpening {

void RegisterPackOpeningComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    UIStickerPackRewardCardItem::Register(registry, injectors);
    UICardsFactory::Register(registry, injectors);
    UIVisualStyleSetter::Register(registry, injectors);
    UIOpenStickerPackPlayer::Register(registry, injectors);
    UITapToUnpackWidget::Register(registry, injectors);
    UITapToContinueWidget::Register(registry, injectors);
    UICardsFlyPlayer::Register(registry, injectors);
    UICardsRevealPlayer::Register(registry, injectors);
    UIUnpackCardsPlayer::Register(registry, injectors);
    UIOpenNextWidget::Register(registry, injectors);
    // The pack relays its clips' events through it; other screens may have registered it already.
    if (registry.Find("AnimatorEventsHandler") == nullptr) {
        // This type goes into the plain registry alone, without the injectors, so nothing is
        // injected into it through this call. The lookup by name keeps it from being added a
        // second time when another screen came first.
        registry.Register<app::AnimatorEventsHandler>("AnimatorEventsHandler");
    }
}

}  // namespace brevok::App::Albums::PackOpening
