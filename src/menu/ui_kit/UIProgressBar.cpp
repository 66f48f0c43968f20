/*
 * Keeps a table with one entry per owner value and fills or empties it as ForcesBalance reports
 * owners. Construct and OnEnable may come in either order; the later one runs OnInjectedEnable,
 * which subscribes and then rebuilds the segments from the owners in play. From then on events
 * lead to AddPlayer, RemovePlayer and Clear, while Update feeds the segments fresh amounts.
 * _fillers holds the segments in use, and _playerFillerSpawner hands them out and takes them back.
 */
#include "menu/ui_kit/UIProgressBar.h"

#include "battle/core/FloatTruncation.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "menu/ui_kit/UIPlayerUnitsFiller.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::UIKit {

void UIProgressBar::Register(platform::ComponentRegistry& registry,
                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIProgressBar>(registry, "UIProgressBar")
        .Field("container", &UIProgressBar::_container)
        .Field("fillerTemplate", &UIProgressBar::_fillerTemplate);
}

void UIProgressBar::Construct(Gameplays::ForcesBalance& forcesBalance, Gameplays::ISkinsManager& skinsManager,
                              Gameplays::GameplayStateController& gameplayStateController,
                              platform::Clock& clock) {
    _forcesBalance = &forcesBalance;
    _skinsManager = &skinsManager;
    _gameplayStateController = &gameplayStateController;
    _clock = &clock;
    _isInjected = true;
    if (_isEnabled) {
        OnInjectedEnable();
    }
}

void UIProgressBar::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        OnInjectedEnable();
    }
}

void UIProgressBar::OnDisable() {
    _isEnabled = false;
    _subscriptions.Clear();
}

// The callbacks capture this, so none may stay subscribed once the component is gone.
void UIProgressBar::OnDestroy() {
    _subscriptions.Clear();
}

void UIProgressBar::OnInjectedEnable() {
    // Dropping the old subscriptions first keeps a repeated run from handling each event twice.
    _subscriptions.Clear();
    _subscriptions.Add(_forcesBalance->PlayerAppeared, [this](app::PlayerType owner) { AddPlayer(owner); });
    _subscriptions.Add(_forcesBalance->PlayerDisappeared,
                       [this](app::PlayerType owner) { RemovePlayer(owner); });
    _subscriptions.Add(_gameplayStateController->GameStopped, [this](Gameplays::StopType) { Clear(); });
    // Owners may have come or gone while the bar was not listening, so old segments are dropped
    // before the current owners are added.
    Clear();
    for (const app::PlayerType owner : _forcesBalance->ActivePlayers()) {
        AddPlayer(owner);
    }
}

// Before Construct has run, _clock and _forcesBalance are null, hence the early return. The count
// is set before Advance, so a segment eases toward this frame's amount.
void UIProgressBar::Update() {
    if (!_isInjected) {
        return;
    }
    const float deltaTime = _clock->DeltaTime();
    for (std::size_t slot = 0; slot < _fillers.size(); ++slot) {
        if (UIPlayerUnitsFiller* filler = _fillers[slot]) {
            const auto owner = static_cast<app::PlayerType>(slot);
            filler->UpdateCount(Gameplays::TruncateToInt(_forcesBalance->GetPlayerFullAmount(owner)));
            filler->Advance(deltaTime);
        }
    }
}

UIPlayerUnitsFiller* UIProgressBar::Filler(app::PlayerType owner) const {
    const int slot = Slot(owner);
    return slot < 0 ? nullptr : _fillers[static_cast<std::size_t>(slot)];
}

int UIProgressBar::FillerCount() const {
    int count = 0;
    for (const UIPlayerUnitsFiller* filler : _fillers) {
        count += filler != nullptr ? 1 : 0;
    }
    return count;
}

// Maps an owner to its index in _fillers: value 8 gives slot 8, while 9 or a negative value gives
// -1. Callers must test for -1 before casting to std::size_t, which would turn it into a huge
// index.
int UIProgressBar::Slot(app::PlayerType owner) {
    const int slot = static_cast<int>(owner);
    return slot >= 0 && slot < static_cast<int>(OwnerSlots) ? slot : -1;
}

void UIProgressBar::AddPlayer(app::PlayerType owner) {
    const int slot = Slot(owner);
    if (slot < 0) {
        return;
    }
    // An owner reported twice gets its segment replaced, not doubled. If the parent or the new
    // segment cannot be had below, the slot stays null and the other methods skip it.
    RemovePlayer(owner);
    platform::GameObject* parent = _container.empty() ? &GetGameObject() : GetGameObject().Find(_container);
    if (parent == nullptr) {
        return;
    }
    UIPlayerUnitsFiller* filler = _playerFillerSpawner.Spawn(_fillerTemplate, *parent);
    if (filler == nullptr) {
        return;
    }
    filler->Setup(_skinsManager->GetColorDataByPlayer(owner).ColorPalette,
                  Gameplays::TruncateToInt(_forcesBalance->GetPlayerFullAmount(owner)));
    _fillers[static_cast<std::size_t>(slot)] = filler;
}

void UIProgressBar::RemovePlayer(app::PlayerType owner) {
    const int slot = Slot(owner);
    if (slot < 0) {
        return;
    }
    if (UIPlayerUnitsFiller* filler = _fillers[static_cast<std::size_t>(slot)]) {
        // The slot is emptied before the segment goes back, so the table never points at a
        // returned segment.
        _fillers[static_cast<std::size_t>(slot)] = nullptr;
        _playerFillerSpawner.Despawn(*filler);
    }
}

void UIProgressBar::Clear() {
    for (std::size_t slot = 0; slot < _fillers.size(); ++slot) {
        RemovePlayer(static_cast<app::PlayerType>(slot));
    }
}

}  // namespace brevok::UIKit
