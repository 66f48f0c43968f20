/*
 * Stages the opponent search as one cancellable coroutine. A show calls UpdateView, which cancels
 * the previous run, returns its objects to the pool and starts FillPlayersData with a fresh token;
 * hiding, disabling and destroying cancel it. The run waits for the level, lays out placeholders,
 * reveals the cards one by one and finally raises Loaded. The two item lists record what was
 * spawned, so that the next restart can give it back.
 */
#include "pvp/matches/ui/UIPvpSearchOpponentsView.h"

#include "battle/signals/EventUIDispatcher.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BackButtonService.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"
#include "pvp/matches/flow/PvpController.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/search/PvpSearchOpponentsConfig.h"
#include "pvp/matches/search/PvpSearchOpponentsController.h"
#include "pvp/matches/ui/UIPvpSearchOpponentsItemView.h"

namespace brevok::Pvp::UI {

void UIPvpSearchOpponentsView::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpSearchOpponentsView>(registry, "UIPvpSearchOpponentsView")
        .Field("playerItem", &UIPvpSearchOpponentsView::_playerItem)
        .Field("itemsParent", &UIPvpSearchOpponentsView::_itemsParent)
        .Field("updateDataPanel", &UIPvpSearchOpponentsView::_updateDataPanel)
        .Field("noInternetPanel", &UIPvpSearchOpponentsView::_noInternetPanel)
        .Field("closeButton", &UIPvpSearchOpponentsView::_closeButton)
        .Field("unknownItemTemplate", &UIPvpSearchOpponentsView::_unknownItemTemplate)
        .Field("enemyItemTemplate", &UIPvpSearchOpponentsView::_enemyItemTemplate);
}

// Must run before the first show does any staging: UpdateView returns early without a controller,
// and the coroutine uses the other dependencies unchecked. They are kept as plain pointers, so
// they must outlive this component.
void UIPvpSearchOpponentsView::Construct(PvpController& controller, const PvpSearchOpponentsConfig& config,
                                         PvpSearchOpponentsController& search, PvpRandom& random,
                                         Gameplays::EventUIDispatcher& ui, platform::UiSystem& uiSystem,
                                         platform::di::Container& container) {
    _controller = &controller;
    _config = &config;
    _search = &search;
    _random = &random;
    _ui = &ui;
    _uiSystem = &uiSystem;
    platform::di::Container* injector = &container;
    platform::UiSystem* system = &uiSystem;
    _pool = std::make_unique<platform::ObjectPool>(
        GetGameObject().GetScene(),
        [this, system, injector](std::string_view key,
                                 platform::GameObject* parent) -> platform::GameObject* {
            // The pool's factory falls back to the items parent when no parent is given, and
            // yields null when there is neither; callers of Spawn check for null.
            platform::GameObject* under = parent != nullptr ? parent : _itemsParent.Get();
            return under != nullptr ? system->Instantiate(key, *under, injector) : nullptr;
        });
    if (platform::View* view = GetGameObject().GetComponent<platform::View>()) {
        _view = platform::Ref<platform::View>(view);
        _shown = view->ShowStarted.Subscribe([this] { UpdateView(); });
        _hidden = view->HideStarted.Subscribe([this] { StopStaging(); });
    }
    // The close button fires the back button service rather than hiding the view itself, so both
    // ways out share one path.
    if (platform::Button* button = _closeButton.Get()) {
        _closed = button->Clicked.Subscribe([this] {
            if (_uiSystem != nullptr) {
                _uiSystem->BackButton().Fire();
            }
        });
    }
}

void UIPvpSearchOpponentsView::OnDisable() {
    StopStaging();
}

void UIPvpSearchOpponentsView::OnDestroy() {
    StopStaging();
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_shown);
        view->HideStarted.Unsubscribe(_hidden);
    }
    if (platform::Button* button = _closeButton.Get()) {
        button->Clicked.Unsubscribe(_closed);
    }
}

// A cancelled source stays cancelled, so it is replaced at once; otherwise the next run would
// start with a dead token. Spawned cards are left where they are until ReturnItems.
void UIPvpSearchOpponentsView::StopStaging() {
    _fillPlayersDataRoutine.Cancel();
    _fillPlayersDataRoutine = platform::CancellationTokenSource();
}

// Objects whose ref yields null are skipped, but the lists are emptied in any case, so that
// nothing is despawned twice and the counts start again from zero.
void UIPvpSearchOpponentsView::ReturnItems() {
    for (auto* list : {&_createdUnknownItems, &_createdEnemiesItems}) {
        for (const platform::Ref<platform::GameObject>& item : *list) {
            if (platform::GameObject* object = item.Get(); object != nullptr && _pool != nullptr) {
                _pool->Despawn(*object);
            }
        }
        list->clear();
    }
}

// The old run is cancelled before its items are returned, so it can't go on adding cards to lists
// that have just been cleared.
void UIPvpSearchOpponentsView::UpdateView() {
    StopStaging();
    ReturnItems();
    if (_controller == nullptr) {
        return;
    }
    // Nothing awaits the task; cancelling the token is the way to end it early.
    FillPlayersData(_fillPlayersDataRoutine.Token()).Forget();
}

// The token is taken by value, so the coroutine keeps its own copy when StopStaging replaces the
// source. With no opponents both loops are skipped, and Loaded follows after the accept pause
// alone.
platform::Task<void> UIPvpSearchOpponentsView::FillPlayersData(platform::CancellationToken token) {
    if (platform::GameObject* panel = _noInternetPanel.Get()) {
        panel->SetActive(false);
    }
    if (platform::GameObject* panel = _updateDataPanel.Get()) {
        panel->SetActive(true);
    }
    if (UIPvpSearchOpponentsItemView* player = _playerItem.Get()) {
        player->UpdateContent(_search->GetPlayerData());
    }
    // Must come before the wait below, which polls for the level requested here.
    _controller->StartPvpLevel();
    try {
        PvpController* controller = _controller;
        co_await platform::WaitUntil([controller] { return controller->IsPvpLevelReady(); }, token);
        co_await platform::NextFrame(token);
        // Held in a local vector, so the records stay the same across the pauses of the reveal
        // loop.
        const std::vector<PvpSearchOpponentsItemData> cards = _search->GetGeneratedEnemiesData();
        platform::GameObject* parent = _itemsParent.Get();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            platform::GameObject* placeholder = _pool->Spawn(_unknownItemTemplate, {0.0f, 0.0f}, parent);
            if (placeholder != nullptr) {
                // Moves the placeholder behind its siblings, since an object reused from the pool
                // may have kept an earlier position.
                placeholder->SetSiblingIndex(parent != nullptr ? parent->ChildCount() : 0);
                _createdUnknownItems.emplace_back(placeholder);
            }
        }
        for (std::size_t i = 0; i < cards.size(); ++i) {
            co_await platform::Delay(_random->NextFloat(_config->FindOpponentsDelay),
                                     platform::DelayType::Scaled, token);
            platform::GameObject* card = _pool->Spawn(_enemyItemTemplate, {0.0f, 0.0f}, parent);
            if (card != nullptr) {
                // Index 0 is left to the parent's first child. With children P, U0, U1, card 0
                // goes to index 1 and U0 is hidden, then card 1 goes to index 2 and U1 is hidden:
                // the order is P, C0, C1, U0, U1, and the cards line up in the order of the data.
                card->SetSiblingIndex(static_cast<int>(i) + 1);
                if (auto* view = card->GetComponent<UIPvpSearchOpponentsItemView>()) {
                    view->UpdateContent(cards[i]);
                }
                _createdEnemiesItems.emplace_back(card);
            }
            if (i < _createdUnknownItems.size()) {
                if (platform::GameObject* placeholder = _createdUnknownItems[i].Get()) {
                    // Only hidden, not despawned: the placeholder stays in the list until the next
                    // ReturnItems, so PlaceholdersCount does not fall as cards appear.
                    placeholder->SetActive(false);
                }
            }
        }
        co_await platform::Delay(_random->NextFloat(_config->AcceptOpponentsDelay),
                                 platform::DelayType::Scaled, token);
    } catch (const platform::OperationCanceledError&) {
        // A cancelled run ends quietly: the update panel is left as it is and Loaded is not
        // raised, so leaving the search does not start the battle.
        co_return;
    }
    if (platform::GameObject* panel = _updateDataPanel.Get()) {
        panel->SetActive(false);
    }
    // Raised last, after the panel is off. The token is not checked after the accept pause, so a
    // run that gets past it does raise the signal.
    _ui->RaiseStreamSignal(Gameplays::Signals::UI::Loaded);
}

}  // namespace brevok::Pvp::UI
