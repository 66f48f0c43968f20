/*
 * Shows one current bubble for the latest emoji sent in the battle. An emoji arrives either as a
 * kind, for which a drawing is picked at random, or as a finished sprite name; both pass the owner
 * filter and meet in HandleEmojiReceived. That sends the previous bubble off and spawns a new one,
 * filled with the owner's name, skin, colours and frame. _activeItem refers to the current bubble
 * alone, while one that is leaving is held by its own hide callback until Despawn destroys it.
 */
#include "pvp/matches/emoticons/ui/UIPvpGameplayEmoticonsPanel.h"

#include "battle/stats/ISkinsManager.h"
#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"
#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/emoticons/PvpEmoticonsConfig.h"
#include "pvp/matches/emoticons/PvpEmoticonsController.h"
#include "pvp/matches/emoticons/ui/UIPvpGameplayPlayerEmojiItem.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/random/PvpRandom.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinRarityStyles.h"

namespace brevok::Pvp::Emoticons::UI {

using app::PlayerType;

namespace {

// The last resort for a bubble's name. A value outside the list comes out as its number.
std::string OwnerName(PlayerType owner) {
    switch (owner) {
        case PlayerType::Neutral:
            return "Neutral";
        case PlayerType::Player:
            return "Player";
        case PlayerType::Second:
            return "Second";
        case PlayerType::Third:
            return "Third";
        case PlayerType::Fourth:
            return "Fourth";
        case PlayerType::Fifth:
            return "Fifth";
        case PlayerType::Sixth:
            return "Sixth";
        case PlayerType::Seventh:
            return "Seventh";
        case PlayerType::Eighth:
            return "Eighth";
    }
    return std::to_string(static_cast<int>(owner));
}

}  // namespace

void UIPvpGameplayEmoticonsPanel::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpGameplayEmoticonsPanel>(registry, "UIPvpGameplayEmoticonsPanel")
        .Field("itemsContainer", &UIPvpGameplayEmoticonsPanel::_itemsContainer)
        .Field("emojiItemTemplate", &UIPvpGameplayEmoticonsPanel::_emojiItemTemplate)
        .Field("showPlayerEmoticons", &UIPvpGameplayEmoticonsPanel::_showPlayerEmoticons)
        .Field("showEnemyEmoticons", &UIPvpGameplayEmoticonsPanel::_showEnemyEmoticons);
}

void UIPvpGameplayEmoticonsPanel::Construct(PvpEmoticonsController& emoticonsController,
                                            const PvpEmoticonsConfig& config, Skins::ISkinsDataSource& skins,
                                            Gameplays::ISkinsManager& colors,
                                            Skins::SkinsRarityStylesConfig& rarityStyles,
                                            PvpPlayerDataController& player, PvpEnemiesController& enemies,
                                            PvpActiveEnemiesController& activeEnemies, PvpRandom& random,
                                            platform::UiSystem& uiSystem, platform::di::Container& container) {
    _emoticonsController = &emoticonsController;
    _config = &config;
    _skins = &skins;
    _colors = &colors;
    _rarityStyles = &rarityStyles;
    _player = &player;
    _enemies = &enemies;
    _activeEnemies = &activeEnemies;
    _random = &random;
    _uiSystem = &uiSystem;
    _container = &container;
    // When the object was enabled before injection, Subscribe found no controller and returned;
    // this makes up for it.
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void UIPvpGameplayEmoticonsPanel::OnEnable() {
    Subscribe();
}

void UIPvpGameplayEmoticonsPanel::OnDisable() {
    Unsubscribe();
    // The current bubble is destroyed at once, with no hide animation.
    if (_activeItem.Get() != nullptr) {
        Despawn(_activeItem);
    }
}

void UIPvpGameplayEmoticonsPanel::Subscribe() {
    // Construct and OnEnable can both get here, in either order; the flag keeps an emoji from
    // being shown twice.
    if (_subscribed || _emoticonsController == nullptr) {
        return;
    }
    _received = _emoticonsController->Received.Subscribe(
        [this](PlayerType owner, EPvpEmoji emoji) { OnEmojiReceived(owner, emoji); });
    _receivedSprite = _emoticonsController->ReceivedSprite.Subscribe(
        [this](PlayerType owner, const std::string& sprite) { OnEmojiSpriteReceived(owner, sprite); });
    _subscribed = true;
}

void UIPvpGameplayEmoticonsPanel::Unsubscribe() {
    // Also covers a panel that was never injected, where _emoticonsController is still null.
    if (!_subscribed) {
        return;
    }
    _emoticonsController->Received.Unsubscribe(_received);
    _emoticonsController->ReceivedSprite.Unsubscribe(_receivedSprite);
    _subscribed = false;
}

bool UIPvpGameplayEmoticonsPanel::IsPlayerTypeAllowed(PlayerType owner) const {
    // Every owner other than Player falls under the enemy switch.
    return owner == PlayerType::Player ? _showPlayerEmoticons : _showEnemyEmoticons;
}

void UIPvpGameplayEmoticonsPanel::OnEmojiReceived(PlayerType owner, EPvpEmoji emoji) {
    // The filter and the icon check come before the pick, so an emoji that will not be shown takes
    // no draw from the shared _random.
    if (!IsPlayerTypeAllowed(owner)) {
        return;
    }
    PvpEmojiConfig entry;
    if (!_config->TryGetConfig(emoji, entry) || !entry.HasIcons()) {
        return;
    }
    HandleEmojiReceived(owner, entry.GetRandomIcon(*_random));
}

void UIPvpGameplayEmoticonsPanel::OnEmojiSpriteReceived(PlayerType owner, const std::string& sprite) {
    // The sender has already chosen the drawing, so neither the config nor _random is needed.
    if (IsPlayerTypeAllowed(owner)) {
        HandleEmojiReceived(owner, sprite);
    }
}

void UIPvpGameplayEmoticonsPanel::HandleEmojiReceived(PlayerType owner, const std::string& sprite) {
    if (UIPvpGameplayPlayerEmojiItem* previous = _activeItem.Get()) {
        // The leaving bubble is copied out and _activeItem cleared before the hide starts. If
        // bubble A is showing when B arrives, A leaves while B becomes active; when A's hide ends,
        // Despawn sees that A is not the active one and leaves B in place.
        platform::Ref<UIPvpGameplayPlayerEmojiItem> leaving = _activeItem;
        _activeItem = {};
        previous->PlayHide([this, leaving] { Despawn(leaving); });
    }
    SpawnAndShow(owner, sprite);
}

void UIPvpGameplayEmoticonsPanel::SpawnAndShow(PlayerType owner, const std::string& sprite) {
    UIPvpGameplayPlayerEmojiItem* item = Spawn();
    if (item == nullptr) {
        return;
    }
    const Skins::BrevokSkin* skin = ResolveSkin(_skins->GetSkinsDataByPlayer(owner));
    // White stays when there is no skin or its rarity has no style.
    platform::Color frame = platform::Colors::White;
    if (skin != nullptr) {
        if (const Skins::SkinRarityStyleConfig* style = _rarityStyles->GetStyle(skin->Rarity())) {
            platform::Color::TryParseHex(style->FrameColor, frame);
        }
    }
    const Gameplays::ColorPalette palette = _colors->GetColorDataByPlayer(owner).ColorPalette;
    item->Setup(ResolvePlayerName(owner), skin, palette, frame, sprite);
    // The callback holds a reference and not the pointer, since the bubble may be destroyed before
    // its show ends.
    platform::Ref<UIPvpGameplayPlayerEmojiItem> shown(item);
    item->PlayShow([this, shown] { Despawn(shown); });
}

UIPvpGameplayPlayerEmojiItem* UIPvpGameplayEmoticonsPanel::Spawn() {
    platform::GameObject* parent = _itemsContainer.Get();
    if (parent == nullptr || _uiSystem == nullptr) {
        return nullptr;
    }
    platform::GameObject* object = _uiSystem->Instantiate(_emojiItemTemplate, *parent, _container);
    UIPvpGameplayPlayerEmojiItem* item =
        object != nullptr ? object->GetComponent<UIPvpGameplayPlayerEmojiItem>() : nullptr;
    // Set before the bubble is filled and shown, so a callback or OnDisable can find it; it
    // becomes empty when no item was made.
    _activeItem = platform::Ref<UIPvpGameplayPlayerEmojiItem>(item);
    return item;
}

void UIPvpGameplayEmoticonsPanel::Despawn(const platform::Ref<UIPvpGameplayPlayerEmojiItem>& item) {
    // Read before anything is cleared: OnDisable passes _activeItem itself, so clearing it first
    // would empty the parameter too and the bubble would never be destroyed.
    UIPvpGameplayPlayerEmojiItem* target = item.Get();
    if (target == nullptr || target == _activeItem.Get()) {
        _activeItem = {};
    }
    if (target == nullptr) {
        return;
    }
    target->Hide();
    platform::Destroy(target->GetGameObject());
}

// The player's nickname comes from the player data. For others the owner is mapped to an active
// enemy id and that to a model; if the lookup fails, the slot's name is used, such as "Third".
std::string UIPvpGameplayEmoticonsPanel::ResolvePlayerName(PlayerType owner) const {
    if (owner == PlayerType::Player) {
        return _player->Nickname();
    }
    PvpEnemyModel enemy;
    if (_enemies->TryGetEnemy(_activeEnemies->GetActiveEnemyId(owner), enemy)) {
        return enemy.Nickname;
    }
    return OwnerName(owner);
}

// The leader skin is preferred only if it has an ability; without one the building skin is
// returned, even when a leader skin is set. The result can be null, and SpawnAndShow checks for
// that before reading the rarity.
const Skins::BrevokSkin* UIPvpGameplayEmoticonsPanel::ResolveSkin(const Skins::PlayerSkinsModel& skins) {
    if (skins.LeaderSkin != nullptr && skins.LeaderSkin->HasAbility()) {
        return skins.LeaderSkin;
    }
    return skins.BuildingSkin;
}

}  // namespace brevok::Pvp::Emoticons::UI
