// The quest stars: points earned while the quests popup is open are held back, and once the player
// is back in the plain main menu (menu visible, no popup open, the pass available, both icons
// registered and shown) a flight of stars ("effectTemplate", a collect effect from the pool under
// "effectsContainer") goes from the quests' icon to the battle-pass panel, each arriving star
// lowering the pending points by one. The flight ends when it completes, when showing is no longer
// allowed, at a season change, when the pass becomes unavailable, when the quests popup opens again
// or when the player is disabled; the pending points are then cleared (the bar shows the true
// points). UIBattlePassQuestStarsEndpoint registers its icon as the source (the quests' icon) or the
// target ("isTarget", the panel's icon) while enabled. Template fields: Player effectsContainer,
// effectTemplate; Endpoint icon, isTarget.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class ObjectPool;
class PopupService;
class RectTransform;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform
namespace Dravik::Quests {
class UIQuestFXEntity;
}
namespace brevok::Menu {
class MainMenuVisibilityService;
}
namespace brevok::Quests {
class QuestPopupController;
}

namespace brevok::BattlePass {

class BattlePassAvailabilityService;
class BattlePassQuestStarsContext;
class BattlePassStateService;
class BattlePassTrophyRoadPointsBridge;

class UIBattlePassQuestStarsPlayer final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    UIBattlePassQuestStarsPlayer();
    ~UIBattlePassQuestStarsPlayer() override;
    void Construct(platform::di::Container& container, BattlePassQuestStarsContext& stars,
                   BattlePassTrophyRoadPointsBridge& bridge, BattlePassStateService& state,
                   BattlePassAvailabilityService& availability, Quests::QuestPopupController& questPopup,
                   Menu::MainMenuVisibilityService& mainMenu, platform::PopupService& popups);

    void RegisterSource(platform::RectTransform* icon);
    void RegisterTarget(platform::RectTransform* icon);
    // Forgets the icon only when it is the one registered.
    void UnregisterSource(platform::RectTransform* icon);
    void UnregisterTarget(platform::RectTransform* icon);
    [[nodiscard]] bool IsPlaying() const { return _effect.IsAlive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void StartListening();
    void StopListening();
    [[nodiscard]] bool MayShow() const;
    [[nodiscard]] bool IsAnyPopupOpen() const;
    void Play();
    void EndPresentation();
    platform::ObjectPool& Pool();

    platform::Ref<platform::GameObject> _effectsContainer;
    std::string _effectTemplate = "ui/quests/collect_fx";
    platform::Ref<platform::RectTransform> _sourceIcon;
    platform::Ref<platform::RectTransform> _targetIcon;
    platform::Ref<Dravik::Quests::UIQuestFXEntity> _effect;

    platform::di::Container* _container = nullptr;
    BattlePassQuestStarsContext* _questStarsContext = nullptr;
    BattlePassTrophyRoadPointsBridge* _pointsBridge = nullptr;
    BattlePassStateService* _stateService = nullptr;
    BattlePassAvailabilityService* _availabilityService = nullptr;
    Quests::QuestPopupController* _questPopupController = nullptr;
    Menu::MainMenuVisibilityService* _mainMenuVisibilityService = nullptr;
    platform::PopupService* _popups = nullptr;
    std::unique_ptr<platform::ObjectPool> _pool;
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _listening = false;
    platform::SubscriptionBag _subscriptions;
    platform::SubscriptionId _particleCompleted = 0;
    platform::SubscriptionId _completed = 0;
};

class UIBattlePassQuestStarsEndpoint final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BattlePassQuestStarsContext& stars);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RegisterWith(UIBattlePassQuestStarsPlayer* player);
    void UnregisterFrom(UIBattlePassQuestStarsPlayer* player);

    platform::Ref<platform::RectTransform> _icon;
    bool _isTarget = false;
    BattlePassQuestStarsContext* _questStarsContext = nullptr;
    UIBattlePassQuestStarsPlayer* _player = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionId _playerChanged = 0;
};

}  // namespace brevok::BattlePass
