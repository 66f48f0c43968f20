/*
 * Feeds the album widgets from one snapshot of the current album and turns their clicks into
 * popups and pack openings. The view's show event leads through Refresh to ShowAlbum, which copies
 * the album and passes it to the widgets. Click subscriptions follow enable and disable, while
 * controller subscriptions follow the start of showing and hiding. The two flows are coroutines
 * that can outlast the screen, so they take what they need into locals before waiting.
 */
#include "albums/ui/screen/UIAlbumView.h"

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/ui/collect/UIOpenStickerPacksButton.h"
#include "albums/ui/popups/AlbumsPopupController.h"
#include "albums/ui/screen/AlbumScreenCompletionCheck.h"
#include "albums/ui/screen/IAlbumPackOpeningPresenter.h"
#include "albums/ui/screen/UIAlbumTimerWidget.h"
#include "albums/ui/screen/UIOpenStarsStoreWidget.h"
#include "albums/ui/sets/UIAlbumSetsCollectionWidget.h"
#include "albums/ui/sets/UIStickersSetCardItem.h"
#include "albums/ui/widgets/UIAlbumProgressWidget.h"
#include "albums/ui/widgets/UIAlbumRewardsWidget.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace brevok::App::Albums::UI {

namespace {

// The check outlives the screen (a service), so it runs on its own after the screen's part.
platform::Task<void> RunCompletionCheck(AlbumScreenCompletionCheck* completionCheck, AlbumRuntimeData album,
                                        const char* method) {
    if (completionCheck == nullptr) {
        co_return;
    }
    // Both flows end here and are started with Forget, so failures are dealt with on the spot.
    // Cancellation counts as a normal end and stays silent; other standard exceptions are logged
    // under the calling flow's name.
    try {
        co_await completionCheck->RunAsync(std::move(album));
    } catch (const platform::OperationCanceledError&) {
    } catch (const std::exception& error) {
        platform::Log::Error("UIAlbumView", method, error.what());
    }
}

}  // namespace

void UIAlbumView::Register(platform::ComponentRegistry& registry,
                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAlbumView>(registry, "UIAlbumView")
        .Field("view", &UIAlbumView::_view)
        .Field("rulesButton", &UIAlbumView::_openRulesButton)
        .Field("starsStore", &UIAlbumView::_openStarsStoreWidget)
        .Field("openPacks", &UIAlbumView::_openStickerPacksWidget)
        .Field("progress", &UIAlbumView::_albumProgressWidget)
        .Field("rewards", &UIAlbumView::_albumRewardsWidget)
        .Field("sets", &UIAlbumView::_setsCollectionWidget)
        .Field("timer", &UIAlbumView::_albumTimerWidget)
        .Field("openNext", &UIAlbumView::_openNextWidget);
}

// Keeps plain pointers and owns none of the services. They are all set together, so one being set
// means the others are too; the flows rely on this when they check only one of them.
void UIAlbumView::Construct(AlbumsCurrentRuntimeDataController& runtimeDataController,
                            AlbumsPopupController& albumsPopupController,
                            AlbumsConfigProvider& albumsConfigProvider,
                            AlbumScreenCompletionCheck& completionCheck,
                            AlbumsStickerPackProvider& stickerPackProvider,
                            AlbumsPrefsProvider& prefsProvider) {
    _runtimeDataController = &runtimeDataController;
    _albumsPopupController = &albumsPopupController;
    _albumsConfigProvider = &albumsConfigProvider;
    _completionCheck = &completionCheck;
    _stickerPackProvider = &stickerPackProvider;
    _prefsProvider = &prefsProvider;
}

void UIAlbumView::Awake() {
    // The template's own choice wins; the lookup on this node only fills an empty field.
    if (_view.Get() == nullptr) {
        _view = platform::Ref<platform::View>(GetGameObject().GetComponent<platform::View>());
    }
    // These two subscriptions last from Awake to OnDestroy rather than following OnEnable, so
    // disabling and enabling the component neither drops nor doubles them.
    if (platform::View* view = _view.Get()) {
        _showStarted = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hideStarted = view->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
}

void UIAlbumView::OnDestroy() {
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_showStarted);
        view->HideStarted.Unsubscribe(_hideStarted);
    }
    // The controller outlives the screen and its handlers capture this, so they must be gone
    // before the object is. The call does nothing if hiding has already unsubscribed.
    UnsubscribeFromController();
    if (UIAlbumSetsCollectionWidget* sets = _setsCollectionWidget.Get()) {
        sets->Clear();
    }
    if (UIAlbumRewardsWidget* rewards = _albumRewardsWidget.Get()) {
        rewards->Clear();
    }
    // Tells a pack opening still in progress that the screen is gone; OpenNextPackFlow tests its
    // token before it touches a member again.
    _lifetime.Cancel();
}

void UIAlbumView::OnEnable() {
    // A second subscription would overwrite the stored ids, and the first handlers could then no
    // longer be removed.
    if (_areButtonsSubscribed) {
        return;
    }
    _areButtonsSubscribed = true;
    if (UIAlbumSetsCollectionWidget* sets = _setsCollectionWidget.Get()) {
        _setClicked =
            sets->Clicked.Subscribe([this](UIStickersSetCardItem& card) { OnSetCardClicked(card); });
    }
    if (platform::Button* rules = _openRulesButton.Get()) {
        // The popup controller is looked up at click time, so subscribing before Construct has run
        // is fine; a click that comes too early does nothing.
        _rulesClicked = rules->Clicked.Subscribe([this] {
            if (_albumsPopupController != nullptr) {
                _albumsPopupController->ShowRules();
            }
        });
    }
    if (UIOpenStickerPacksButton* packs = _openStickerPacksWidget.Get()) {
        _openPacksClicked = packs->OpenButtonClicked.Subscribe([this] { OnOpenPacksClicked(); });
    }
}

void UIAlbumView::OnDisable() {
    if (!_areButtonsSubscribed) {
        return;
    }
    _areButtonsSubscribed = false;
    if (UIAlbumSetsCollectionWidget* sets = _setsCollectionWidget.Get()) {
        sets->Clicked.Unsubscribe(_setClicked);
    }
    if (platform::Button* rules = _openRulesButton.Get()) {
        rules->Clicked.Unsubscribe(_rulesClicked);
    }
    if (UIOpenStickerPacksButton* packs = _openStickerPacksWidget.Get()) {
        packs->OpenButtonClicked.Unsubscribe(_openPacksClicked);
    }
}

// Linear search in the shown snapshot, so the result is a position in that copy. With sets "a",
// "b" and "c", "b" gives 1 and "x" gives -1.
int UIAlbumView::IndexOfSet(std::string_view setId) const {
    const auto& sets = _currentRuntimeData.StickersSets();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (sets[i].SetId == setId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Null covers both an empty template field and a node without the component. The lookup is
// repeated on each call, so nothing has to be kept in step with the node.
IAlbumPackOpeningPresenter* UIAlbumView::PackOpeningPresenter() const {
    const platform::GameObject* node = _openNextWidget.Get();
    return node != nullptr ? node->GetComponent<IAlbumPackOpeningPresenter>() : nullptr;
}

void UIAlbumView::OnShowStarted() {
    // Done before the injection check, so a presentation left open is hidden even when there is no
    // album data to show.
    if (IAlbumPackOpeningPresenter* presenter = PackOpeningPresenter()) {
        presenter->InstantHide();
    }
    if (_runtimeDataController == nullptr) {
        return;
    }
    // A failed refresh is logged and showing goes on: the subscriptions and the first-show flow
    // below still start, working with whatever snapshot Refresh left behind.
    try {
        Refresh();
    } catch (const std::exception& error) {
        platform::Log::Error("UIAlbumView", "OnShowStarted", error.what());
    }
    // Comes after Refresh so that the handlers find the widgets already filled with the album they
    // report on.
    SubscribeToController();
    FirstShowFlow().Forget();
}

// Changes made from here until the next show are not followed; the Refresh at that show makes up
// for them by reading the album anew.
void UIAlbumView::OnHideStarted() {
    UnsubscribeFromController();
}

// Needs a non-null controller, which OnShowStarted has checked.
void UIAlbumView::Refresh() {
    if (!_runtimeDataController->HasCurrentAlbumRuntimeData()) {
        // The old snapshot has to go as well as the visuals; otherwise a click on the open-packs
        // button would start a flow with the previous album.
        _currentRuntimeData = AlbumRuntimeData();
        if (UIAlbumProgressWidget* progress = _albumProgressWidget.Get()) {
            progress->ResetProgress();
        }
        if (UIAlbumSetsCollectionWidget* sets = _setsCollectionWidget.Get()) {
            sets->Clear();
        }
        if (UIAlbumRewardsWidget* rewards = _albumRewardsWidget.Get()) {
            rewards->Clear();
        }
        if (UIAlbumTimerWidget* timer = _albumTimerWidget.Get()) {
            timer->Hide();
        }
        return;
    }
    ShowAlbum(_runtimeDataController->CurrentRuntimeData());
}

// Can throw partway, leaving the snapshot new and the later widgets with their old content. Each
// path that leads here catches standard exceptions and logs them, and a new caller needs to do the
// same.
void UIAlbumView::ShowAlbum(const AlbumRuntimeData& album) {
    // A full copy, so later changes in the controller reach this screen only through another
    // ShowAlbum or the event handlers.
    _currentRuntimeData = album;
    if (UIAlbumProgressWidget* progress = _albumProgressWidget.Get()) {
        progress->SetData(album);
    }
    const AlbumGenData& genData =
        _albumsConfigProvider->ConfigsContainer().AlbumsGenDataContainer().GetData(album.GenId);
    if (UIAlbumRewardsWidget* rewards = _albumRewardsWidget.Get()) {
        rewards->SetData(genData.Rewards.Rewards(), album.IsRewardClaimed);
    }
    if (UIAlbumSetsCollectionWidget* sets = _setsCollectionWidget.Get()) {
        sets->SetData(album);
    }
    if (UIAlbumTimerWidget* timer = _albumTimerWidget.Get()) {
        timer->SetData(album, genData);
    }
}

void UIAlbumView::SubscribeToController() {
    // Showing may start twice without a hide in between; the flag keeps each event to one handler.
    if (_isControllerSubscribed || _runtimeDataController == nullptr) {
        return;
    }
    _isControllerSubscribed = true;
    _stickerViewed = _runtimeDataController->StickerViewed.Subscribe(
        [this](const std::string& setId, const std::string& stickerId) {
            if (UIAlbumSetsCollectionWidget* sets = _setsCollectionWidget.Get()) {
                // Caught here so that a widget's failure does not travel back into the code that
                // raised the event.
                try {
                    sets->OnStickerViewed(setId, stickerId);
                } catch (const std::exception& error) {
                    platform::Log::Error("UIAlbumView", "OnStickerViewed", error.what());
                }
            }
        });
    _albumCompleted = _runtimeDataController->AlbumCompleted.Subscribe([this] {
        // The snapshot is a copy and does not see the claim by itself. Without this line, a flow
        // started later from the snapshot would carry an album whose reward still looks unclaimed.
        _currentRuntimeData.IsRewardClaimed = true;
        if (UIAlbumRewardsWidget* rewards = _albumRewardsWidget.Get()) {
            rewards->OnRewardCollected();
        }
    });
}

void UIAlbumView::UnsubscribeFromController() {
    // The flag is set only after the controller was found non-null, so passing this check also
    // makes the calls below valid without another null test. It also makes a repeated call
    // harmless, as when hiding is followed by destruction.
    if (!_isControllerSubscribed) {
        return;
    }
    _isControllerSubscribed = false;
    _runtimeDataController->StickerViewed.Unsubscribe(_stickerViewed);
    _runtimeDataController->AlbumCompleted.Unsubscribe(_albumCompleted);
}

void UIAlbumView::OnSetCardClicked(UIStickersSetCardItem& card) {
    if (_albumsPopupController == nullptr || card.SetConfig() == nullptr) {
        return;
    }
    try {
        // The index is looked up in the same snapshot that is handed over, so the two agree even
        // if the controller's album has changed since.
        _albumsPopupController->ShowStickersSet(_currentRuntimeData, IndexOfSet(card.SetConfig()->Id()));
    } catch (const std::exception& error) {
        platform::Log::Error("UIAlbumView", "OnSetCardClicked", error.what());
    }
}

platform::Task<void> UIAlbumView::FirstShowFlow() {
    // The screen's services outlive it; its own fields are read before the first wait only.
    AlbumsPrefsProvider* prefs = _prefsProvider;
    AlbumsPopupController* popups = _albumsPopupController;
    AlbumScreenCompletionCheck* completionCheck = _completionCheck;
    // Copied before the rules popup is awaited: the member may change or vanish meanwhile, and the
    // completion check gets the album as it was when the screen was shown.
    AlbumRuntimeData album = _currentRuntimeData;
    // popups is used without its own test because Construct sets it together with prefs.
    if (prefs != nullptr && !prefs->WasInfoShown()) {
        try {
            co_await popups->ShowRulesAsync();
        } catch (const platform::OperationCanceledError&) {
        } catch (const std::exception& error) {
            platform::Log::Error("UIAlbumView", "FirstShowFlow", error.what());
        }
        // Stands after the try block on purpose: a cancelled or failed rules popup also counts as
        // shown, so it does not come back on each show.
        prefs->MarkInfoAsShown(true);
    }
    // Starts only once the rules step has ended, and uses locals alone, since the screen may be
    // gone by now.
    co_await RunCompletionCheck(completionCheck, std::move(album), "FirstShowFlow");
}

void UIAlbumView::OnOpenPacksClicked() {
    // The parameter is taken by value, so the coroutine holds its own album and a later ShowAlbum
    // cannot change it halfway through the opening.
    OpenNextPackFlow(_currentRuntimeData).Forget();
}

platform::Task<void> UIAlbumView::OpenNextPackFlow(AlbumRuntimeData album) {
    // The screen's services outlive it; after the presentation the lifetime says whether the
    // screen is still there.
    const platform::CancellationToken lifetime = _lifetime.Token();
    AlbumScreenCompletionCheck* completionCheck = _completionCheck;
    IAlbumPackOpeningPresenter* presenter = PackOpeningPresenter();
    UIAlbumSetsCollectionWidget* sets = _setsCollectionWidget.Get();
    UIAlbumProgressWidget* progress = _albumProgressWidget.Get();
    UIOpenStarsStoreWidget* starsStore = _openStarsStoreWidget.Get();
    // The presenter takes the three widgets by reference, so one missing widget rules out the
    // presentation just as a missing presenter does.
    if (presenter == nullptr || sets == nullptr || progress == nullptr || starsStore == nullptr) {
        platform::Log::Error(
            "UIAlbumView", "OnOpenPacksClicked",
            GetGameObject().Path() + ": no pack-opening presentation or its widgets; the pack opens at once");
        // Runs without any wait, so the screen still exists afterwards and the button can be
        // notified without a lifetime check. Its exceptions are caught inside, so the notification
        // is reached after a failed opening too.
        OpenNextPackWithoutPresentation(album);
        if (UIOpenStickerPacksButton* packs = _openStickerPacksWidget.Get()) {
            packs->NotifyOpenFlowCompleted();
        }
    } else {
        try {
            co_await presenter->OpenNextPackFlowAsync(album, *sets, *progress, *starsStore, {});
        } catch (const platform::OperationCanceledError&) {
        } catch (const std::exception& error) {
            platform::Log::Error("UIAlbumView", "OnOpenPacksClicked", error.what());
        }
        // First thing after the wait: past this point members are read, and after OnDestroy they
        // would belong to a dead object. The token is a local copy and can still be asked. Leaving
        // here also skips the completion check.
        if (lifetime.IsCancellationRequested()) {
            co_return;
        }
        // The button comes back whether the opening worked or not.
        if (UIOpenStickerPacksButton* packs = _openStickerPacksWidget.Get()) {
            packs->NotifyOpenFlowCompleted();
        }
        // What was opened is saved already, and the set cards played on the presentation's
        // snapshot: the screen shows the saved album again.
        try {
            // With no current album the widgets simply keep what they show.
            if (_runtimeDataController->HasCurrentAlbumRuntimeData()) {
                ShowAlbum(_runtimeDataController->CurrentRuntimeData());
            }
        } catch (const std::exception& error) {
            platform::Log::Error("UIAlbumView", "OnOpenPacksClicked", error.what());
        }
    }
    // The check gets the album copied at the click, not the snapshot ShowAlbum has just refreshed.
    co_await RunCompletionCheck(completionCheck, std::move(album), "OnOpenPacksClicked");
}

void UIAlbumView::OpenNextPackWithoutPresentation(const AlbumRuntimeData& album) {
    try {
        const StickersIssueRewardsData opened = _stickerPackProvider->OpenNextPack(album, {});
        // An empty result only skips the log line, and the refresh below still happens. A pack
        // "p1" with 5 stickers logs "opened p1: 5 stickers".
        if (!opened.IsEmpty()) {
            platform::Log::Info(
                "UIAlbumView", "OnOpenPacksClicked",
                "opened " + opened.PackId + ": " + std::to_string(opened.Length()) + " stickers");
        }
        if (_runtimeDataController->HasCurrentAlbumRuntimeData()) {
            ShowAlbum(_runtimeDataController->CurrentRuntimeData());
        }
    } catch (const std::exception& error) {
        platform::Log::Error("UIAlbumView", "OnOpenPacksClicked", error.what());
    }
}

}  // namespace brevok::App::Albums::UI
