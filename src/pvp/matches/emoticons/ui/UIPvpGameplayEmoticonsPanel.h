// The emoji bubbles over the PvP battle view: one at a time. A newer emoji sends the bubble on
// screen into its short hide (it is destroyed when that ends) and spawns its own, which goes when
// its show ends. The bubble names the sender (the player's nickname; a bot by the nickname of the
// opponent that plays it, else by its owner's name), shows the sender's leader skin when it has an
// ability, else its building skin, in the rarity's frame colour and the sender's palette. Which
// senders show is data (showPlayerEmoticons, showEnemyEmoticons); an emoji without pictures, or
// NONE, shows nothing. Fields: path itemsContainer; template key emojiItemTemplate; the two flags.
#pragma once

#include <string>

#include "app/types/PlayerType.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "pvp/matches/emoticons/EPvpEmoji.h"

namespace platform {
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::Gameplays {
class ISkinsManager;
}
namespace brevok::Skins {
class BrevokSkin;
class ISkinsDataSource;
class SkinsRarityStylesConfig;
struct PlayerSkinsModel;
}  // namespace brevok::Skins

namespace brevok::Pvp {
class PvpActiveEnemiesController;
class PvpEnemiesController;
class PvpPlayerDataController;
class PvpRandom;
}  // namespace brevok::Pvp

namespace brevok::Pvp::Emoticons {
class PvpEmoticonsConfig;
class PvpEmoticonsController;
}  // namespace brevok::Pvp::Emoticons

namespace brevok::Pvp::Emoticons::UI {

class UIPvpGameplayPlayerEmojiItem;

class UIPvpGameplayEmoticonsPanel final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PvpEmoticonsController& emoticonsController, const PvpEmoticonsConfig& config,
                   Skins::ISkinsDataSource& skins, Gameplays::ISkinsManager& colors,
                   Skins::SkinsRarityStylesConfig& rarityStyles, PvpPlayerDataController& player,
                   PvpEnemiesController& enemies, PvpActiveEnemiesController& activeEnemies, PvpRandom& random,
                   platform::UiSystem& uiSystem, platform::di::Container& container);

    // The bubble on screen now; null when none.
    [[nodiscard]] UIPvpGameplayPlayerEmojiItem* ActiveItem() const { return _activeItem.Get(); }
    [[nodiscard]] bool IsPlayerTypeAllowed(app::PlayerType owner) const;
    [[nodiscard]] std::string ResolvePlayerName(app::PlayerType owner) const;
    // The leader skin when it is set and has an ability, else the building skin (maybe null).
    [[nodiscard]] static const Skins::BrevokSkin* ResolveSkin(const Skins::PlayerSkinsModel& skins);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEmojiReceived(app::PlayerType owner, EPvpEmoji emoji);
    void OnEmojiSpriteReceived(app::PlayerType owner, const std::string& sprite);
    void HandleEmojiReceived(app::PlayerType owner, const std::string& sprite);
    void SpawnAndShow(app::PlayerType owner, const std::string& sprite);
    UIPvpGameplayPlayerEmojiItem* Spawn();
    void Despawn(const platform::Ref<UIPvpGameplayPlayerEmojiItem>& item);
    void Subscribe();
    void Unsubscribe();

    platform::Ref<platform::GameObject> _itemsContainer;
    std::string _emojiItemTemplate = "ui/pvp/emoji_bubble";
    bool _showPlayerEmoticons = true;
    bool _showEnemyEmoticons = true;

    PvpEmoticonsController* _emoticonsController = nullptr;
    const PvpEmoticonsConfig* _config = nullptr;
    Skins::ISkinsDataSource* _skins = nullptr;
    Gameplays::ISkinsManager* _colors = nullptr;
    Skins::SkinsRarityStylesConfig* _rarityStyles = nullptr;
    PvpPlayerDataController* _player = nullptr;
    PvpEnemiesController* _enemies = nullptr;
    PvpActiveEnemiesController* _activeEnemies = nullptr;
    PvpRandom* _random = nullptr;
    platform::UiSystem* _uiSystem = nullptr;
    platform::di::Container* _container = nullptr;
    platform::Ref<UIPvpGameplayPlayerEmojiItem> _activeItem;
    platform::SubscriptionId _received = 0;
    platform::SubscriptionId _receivedSprite = 0;
    bool _subscribed = false;
};

}  // namespace brevok::Pvp::Emoticons::UI
