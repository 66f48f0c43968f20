/*
 * Gathers the registration of the battle emoticons' UI components in one call, while their names
 * and fields stay with the classes themselves.
 */
#include "pvp/matches/emoticons/ui/PvpEmoticonsUiComponents.h"

#include "platform/di/ComponentInjectors.h"
#include "pvp/matches/emoticons/ui/UIPvpBattleElementsSwitcher.h"
#include "pvp/matches/emoticons/ui/UIPvpEmojiChatItem.h"
#include "pvp/matches/emoticons/ui/UIPvpEmoticonsChatPanel.h"
#include "pvp/matches/emoticons/ui/UIPvpGameplayEmoticonsPanel.h"
#include "pvp/matches/emoticons/ui/UIPvpGameplayPlayerEmojiItem.h"

namespace brevok::Pvp::Emoticons::UI {

void RegisterPvpEmoticonsUiComponents(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    // The item takes no injectors because it has no Construct to feed, unlike the two panels and
    // the switcher, which get their services that way.
    UIPvpEmojiChatItem::Register(registry);
    UIPvpEmoticonsChatPanel::Register(registry, injectors);
    UIPvpGameplayPlayerEmojiItem::Register(registry, injectors);
    UIPvpGameplayEmoticonsPanel::Register(registry, injectors);
    UIPvpBattleElementsSwitcher::Register(registry, injectors);
}

}  // namespace brevok::Pvp::Emoticons::UI
