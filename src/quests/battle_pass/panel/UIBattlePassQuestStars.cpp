/*
 * Counts points earned under the quests popup as pending and plays them as a flight of stars once
 * the menu is clear. The bridge's event adds to the count in the shared context, LateUpdate starts
 * a flight when points wait and showing is allowed, and each arriving particle takes one point
 * off. A flight ends through EndPresentation, whatever the cause, which gives the effect back to
 * the pool and clears what is left. Endpoints find the live player through the context and hand it
 * their icons, so players and endpoints may be enabled in any order.
 */
#include "quests/battle_pass/panel/UIBattlePassQuestStars.h"

#include "menu/shell/MainMenuVisibilityService.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Popup.h"
#include "platform/ui/PopupService.h"
#include "platform/ui/RectTransform.h"
#include "quests/battle_pass/panel/BattlePassQuestStarsContext.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/progress/BattlePassTrophyRoadPointsBridge.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/game/ui/QuestPopupController.h"
#include "quests/library/panel/UIQuestFXEntity.h"

namespace brevok::BattlePass {

void UIBattlePassQuestStarsPlayer::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassQuestStarsPlayer>(registry, "UIBattlePassQuestStarsPlayer")
        .Field("effectsContainer", &UIBattlePassQuestStarsPlayer::_effectsContainer)
        .Field("effectTemplate", &UIBattlePassQuestStarsPlayer::_effectTemplate);
}

// Constructor and destructor are defined here because the header only forward-declares ObjectPool,
// and the unique_ptr member needs the complete type to delete it.
UIBattlePassQuestStarsPlayer::UIBattlePassQuestStarsPlayer() = default;
UIBattlePassQuestStarsPlayer::~UIBattlePassQuestStarsPlayer() = default;

void UIBattlePassQuestStarsPlayer::Construct(
    platform::di::Container& container, BattlePassQuestStarsContext& stars,
    BattlePassTrophyRoadPointsBridge& bridge, BattlePassStateService& state,
    BattlePassAvailabilityService& availability, Quests::QuestPopupController& questPopup,
    Menu::MainMenuVisibilityService& mainMenu, platform::PopupService& popups) {
    _container = &container;
    _questStarsContext = &stars;
    _pointsBridge = &bridge;
    _stateService = &state;
    _availabilityService = &availability;
    _questPopupController = &questPopup;
    _mainMenuVisibilityService = &mainMenu;
    _popups = &popups;
    _isInjected = true;
    if (_isEnabled) {
        StartListening();
    }
}

void UIBattlePassQuestStarsPlayer::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        StartListening();
    }
}

void UIBattlePassQuestStarsPlayer::OnDisable() {
    _isEnabled = false;
    StopListening();
}

void UIBattlePassQuestStarsPlayer::StartListening() {
    if (_listening) {
        return;
    }
    _listening = true;
    _subscriptions.Add(_pointsBridge->PointsAdded, [this](int points) {
        // Points that arrive while the quests popup is closed are not counted as pending, so no
        // stars fly for them.
        if (_questPopupController->IsShown()) {
            _questStarsContext->AddPoints(points);
        }
    });
    // Points still pending were earned in the season that has just been replaced, so they are
    // dropped rather than shown against the new one.
    _subscriptions.Add(_stateService->SeasonChanged, [this] { EndPresentation(); });
    _subscriptions.Add(_availabilityService->AvailabilityChanged, [this](bool available) {
        if (!available) {
            EndPresentation();
        }
    });
    _subscriptions.Add(_questPopupController->PopupShown, [this] {
        // Only a running flight is ended. Points still waiting for their flight stay pending when
        // the popup opens again, and fly later together with those earned there.
        if (IsPlaying()) {
            EndPresentation();
        }
    });
    // Raises PlayerChanged, on which the endpoints already enabled hand over their icons.
    _questStarsContext->SetPlayer(this);
}

void UIBattlePassQuestStarsPlayer::StopListening() {
    if (!_listening) {
        return;
    }
    _listening = false;
    // The subscriptions go first, so no event can add points or end the presentation again during
    // the teardown.
    _subscriptions.Clear();
    EndPresentation();
    // Another player may have taken the place in the meantime, and its entry must then stay.
    if (_questStarsContext->Player() == this) {
        _questStarsContext->SetPlayer(nullptr);
    }
}

// There is one source and one target, so a later icon replaces the earlier one. If A is replaced
// by B, A's own unregistering then leaves B in place.
void UIBattlePassQuestStarsPlayer::RegisterSource(platform::RectTransform* icon) {
    _sourceIcon = platform::Ref<platform::RectTransform>(icon);
}

void UIBattlePassQuestStarsPlayer::RegisterTarget(platform::RectTransform* icon) {
    _targetIcon = platform::Ref<platform::RectTransform>(icon);
}

void UIBattlePassQuestStarsPlayer::UnregisterSource(platform::RectTransform* icon) {
    if (_sourceIcon.Get() == icon) {
        _sourceIcon.Reset();
    }
}

void UIBattlePassQuestStarsPlayer::UnregisterTarget(platform::RectTransform* icon) {
    if (_targetIcon.Get() == icon) {
        _targetIcon.Reset();
    }
}

bool UIBattlePassQuestStarsPlayer::IsAnyPopupOpen() const {
    const platform::GameObject* root = _popups != nullptr ? _popups->Root() : nullptr;
    if (root == nullptr) {
        return false;
    }
    for (int i = 0; i < root->ChildCount(); ++i) {
        const platform::GameObject* child = root->GetChild(i);
        const auto* popup = child != nullptr ? child->GetComponent<platform::Popup>() : nullptr;
        // A popup that is still under the root but inactive, disabled or hidden does not count as
        // open. Only the root's direct children are looked at.
        if (popup != nullptr && child->ActiveInHierarchy() && popup->IsEnabled() && !popup->IsHidden()) {
            return true;
        }
    }
    return false;
}

bool UIBattlePassQuestStarsPlayer::MayShow() const {
    const platform::RectTransform* source = _sourceIcon.Get();
    const platform::RectTransform* target = _targetIcon.Get();
    // The order matters: both icons are checked for null before their objects are read, and the
    // walk over the popups comes last, when all else allows the flight.
    return _availabilityService->IsAvailable() && _mainMenuVisibilityService->IsVisible() &&
           !_questPopupController->IsShown() && source != nullptr && target != nullptr &&
           source->GetGameObject().ActiveInHierarchy() && target->GetGameObject().ActiveInHierarchy() &&
           !IsAnyPopupOpen();
}

void UIBattlePassQuestStarsPlayer::LateUpdate() {
    if (!_listening) {
        return;
    }
    const bool playing = IsPlaying();
    // With no flight and no waiting points the frame ends here, before the costlier checks in
    // MayShow.
    if (!playing && _questStarsContext->PendingPoints() <= 0) {
        return;
    }
    const bool mayShow = MayShow();
    // Only two cases act: a flight that is no longer allowed ends, and waiting points that may now
    // be shown take off. Points that may not be shown yet simply wait for a later frame.
    if (playing && !mayShow) {
        EndPresentation();
    } else if (!playing && mayShow) {
        Play();
    }
}

platform::ObjectPool& UIBattlePassQuestStarsPlayer::Pool() {
    // The pool is built at the first flight, so a player that never plays creates none.
    if (_pool == nullptr) {
        _pool = std::make_unique<platform::ObjectPool>(
            GetScene(), [this](std::string_view key, platform::GameObject* parent) -> platform::GameObject* {
                return _container != nullptr ? platform::di::InstantiateTemplate(*_container, key, parent)
                                             : nullptr;
            });
    }
    return *_pool;
}

void UIBattlePassQuestStarsPlayer::Play() {
    platform::GameObject* parent =
        _effectsContainer.Get() != nullptr ? _effectsContainer.Get() : &GetGameObject();
    // Both icons are read without a null check, so Play may only follow a MayShow that returned
    // true in the same frame, as in LateUpdate.
    const glm::vec2 start = _sourceIcon.Get()->GetTransform().Position();
    const glm::vec2 end = _targetIcon.Get()->GetTransform().Position();
    auto* effect = Pool().Spawn<Dravik::Quests::UIQuestFXEntity>(_effectTemplate, start, parent);
    if (effect == nullptr) {
        platform::Log::Error("UIBattlePassQuestStarsPlayer", "Play",
                             "no stars effect from '" + _effectTemplate + "'");
        // Without this the count would stay above zero, and LateUpdate would try again and log the
        // error on each allowed frame.
        _questStarsContext->Clear();
        return;
    }
    _effect = platform::Ref<Dravik::Quests::UIQuestFXEntity>(effect);
    // Both handlers are attached before Show, so nothing the effect raises during that call is
    // missed.
    _particleCompleted = effect->ParticleCompleted.Subscribe([this] {
        // With 3 points pending, three arrivals count 2, 1, 0 and a further one is ignored. A
        // negative count would lift the displayed figure above the saved points.
        if (_questStarsContext->PendingPoints() > 0) {
            _questStarsContext->PresentPoint();
        }
    });
    _completed = effect->Completed.Subscribe([this] { EndPresentation(); });
    effect->GetTransform().SetPosition(start);
    effect->Show(end, _questStarsContext->PendingPoints());
}

void UIBattlePassQuestStarsPlayer::EndPresentation() {
    if (Dravik::Quests::UIQuestFXEntity* effect = _effect.Get()) {
        // The effect goes back to a pool and may be spawned again, so this flight's handlers must
        // come off first or they would also run for the next one.
        effect->ParticleCompleted.Unsubscribe(_particleCompleted);
        effect->Completed.Unsubscribe(_completed);
        _effect.Reset();
        if (_pool != nullptr) {
            _pool->Despawn(effect->GetGameObject());
        }
    }
    // Clear raises its event even when the count is already 0, so it is called only when points
    // are left. The bar then jumps to the saved points.
    if (_questStarsContext != nullptr && _questStarsContext->PendingPoints() != 0) {
        _questStarsContext->Clear();
    }
}

void UIBattlePassQuestStarsEndpoint::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassQuestStarsEndpoint>(registry, "UIBattlePassQuestStarsEndpoint")
        .Field("icon", &UIBattlePassQuestStarsEndpoint::_icon)
        .Field("isTarget", &UIBattlePassQuestStarsEndpoint::_isTarget);
}

void UIBattlePassQuestStarsEndpoint::Construct(BattlePassQuestStarsContext& stars) {
    _questStarsContext = &stars;
    _isInjected = true;
    // This subscription lasts until OnDestroy, not just while enabled. Changes are ignored while
    // disabled, since OnEnable asks for the current player anyway.
    _playerChanged = stars.PlayerChanged.Subscribe([this] {
        if (_isEnabled) {
            // A stopping player sets the context's player to null, which leads here, so an enabled
            // endpoint lets go of its raw pointer in time.
            UnregisterFrom(_player);
            RegisterWith(_questStarsContext->Player());
        }
    });
    if (_isEnabled) {
        RegisterWith(stars.Player());
    }
}

void UIBattlePassQuestStarsEndpoint::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        RegisterWith(_questStarsContext->Player());
    }
}

void UIBattlePassQuestStarsEndpoint::OnDisable() {
    _isEnabled = false;
    UnregisterFrom(_player);
}

void UIBattlePassQuestStarsEndpoint::OnDestroy() {
    if (_questStarsContext != nullptr) {
        // The handler captures this component, so it must not outlive it.
        _questStarsContext->PlayerChanged.Unsubscribe(_playerChanged);
    }
}

void UIBattlePassQuestStarsEndpoint::RegisterWith(UIBattlePassQuestStarsPlayer* player) {
    // The player is kept even when null, so a later UnregisterFrom has nothing to undo.
    _player = player;
    if (player == nullptr) {
        return;
    }
    if (_isTarget) {
        player->RegisterTarget(_icon.Get());
    } else {
        player->RegisterSource(_icon.Get());
    }
}

void UIBattlePassQuestStarsEndpoint::UnregisterFrom(UIBattlePassQuestStarsPlayer* player) {
    if (player != nullptr) {
        if (_isTarget) {
            player->UnregisterTarget(_icon.Get());
        } else {
            player->UnregisterSource(_icon.Get());
        }
    }
    _player = nullptr;
}

}  // namespace brevok::BattlePass
