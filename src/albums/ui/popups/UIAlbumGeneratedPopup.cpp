/*
 * Shows a new album's rewards and, once the popup begins to hide, sends the album's start pack
 * flying while the caller still waits for the hide to finish. Two completion sources, renewed
 * together by Show, track the hide: the first records that it began and guards the flight, the
 * second is the task the caller holds. The popup's events complete them in that order, and
 * OnDisable reads the first to decide how to end the second.
 */
#include "albums/ui/popups/UIAlbumGeneratedPopup.h"

#include "albums/core/config/AlbumGenData.h"
#include "albums/ui/collect/StickerPackCollectController.h"
#include "albums/ui/widgets/UIAlbumRewardsWidget.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"

namespace brevok::App::Albums::UI {

namespace {

// Takes the task by value so that the coroutine itself owns the flight after OnHideStarted has
// returned. Cancellation is a normal end and stays silent; other standard exceptions are logged
// here because nobody awaits the result.
platform::Task<void> FlyStartPack(platform::Task<void> flight) {
    try {
        co_await std::move(flight);
    } catch (const platform::OperationCanceledError&) {
    } catch (const std::exception& error) {
        platform::Log::Error("UIAlbumGeneratedPopup", "OnHideStarted", error.what());
    }
}

}  // namespace

void UIAlbumGeneratedPopup::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAlbumGeneratedPopup>(registry, std::string(POPUP_NAME))
        .Field("rewardsWidget", &UIAlbumGeneratedPopup::_albumRewardsWidget)
        .Field("rewardSpawnPoint", &UIAlbumGeneratedPopup::_rewardSpawnPoint);
}

void UIAlbumGeneratedPopup::Construct(StickerPackCollectController& stickerPackCollectController) {
    _stickerPackCollectController = &stickerPackCollectController;
}

void UIAlbumGeneratedPopup::Awake() {
    _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Popup* popup = _uiPopup.Get()) {
        _hideStarted = popup->HideStarted.Subscribe([this] { OnHideStarted(); });
        _hideFinished = popup->HideFinished.Subscribe([this] {
            if (_hideFinishedCS.has_value()) {
                _hideFinishedCS->TrySetResult();
            }
        });
    }
}

void UIAlbumGeneratedPopup::OnDisable() {
    // A hidden popup is put away as its hide ends, which may come before the hide-finished
    // handlers: once its hide has started the wait is over. Only a popup taken away mid-show is
    // cancelled.
    if (_hideStartedCS.has_value() && _hideStartedCS->TrySetCanceled()) {
        if (_hideFinishedCS.has_value()) {
            _hideFinishedCS->TrySetCanceled();
        }
        return;
    }
    if (_hideFinishedCS.has_value()) {
        _hideFinishedCS->TrySetResult();
    }
}

void UIAlbumGeneratedPopup::OnDestroy() {
    // The handlers capture this, so they must be removed before the component is gone.
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->HideStarted.Unsubscribe(_hideStarted);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
}

void UIAlbumGeneratedPopup::OnHideStarted() {
    // Succeeds once per Show, so a repeated event, or one that follows a cancel in OnDisable, does
    // not launch the pack again.
    if (_hideStartedCS.has_value() && _hideStartedCS->TrySetResult()) {
        // The start pack flies from the popup to the albums tab while the popup hides.
        if (_stickerPackCollectController != nullptr && !_startStickersPackId.empty()) {
            const platform::RectTransform* spawn = _rewardSpawnPoint.Get();
            // World position where the flight starts: the centre of the spawn rect, or of the
            // popup's own rect when the template gives none.
            const glm::vec2 from = spawn != nullptr
                                       ? spawn->WorldRect().Center()
                                       : platform::RectTransform::Of(GetGameObject()).WorldRect().Center();
            // Catches what is thrown before FlyStartPack takes over, so that a failed flight
            // cannot break out of the popup's event.
            try {
                FlyStartPack(_stickerPackCollectController->ShowAsync(_startStickersPackId, 1, from)).Forget();
            } catch (const std::exception& error) {
                platform::Log::Error("UIAlbumGeneratedPopup", "OnHideStarted", error.what());
            }
        }
    }
}

platform::Task<void> UIAlbumGeneratedPopup::Show(const AlbumGenData& genData) {
    if (_hideStartedCS.has_value()) {
        _hideStartedCS->TrySetCanceled();
    }
    if (_hideFinishedCS.has_value()) {
        _hideFinishedCS->TrySetCanceled();
    }
    _hideStartedCS.emplace();
    _hideFinishedCS.emplace();
    // Kept as the component's own string because it is read when the hide starts, long after the
    // genData reference may have ended.
    _startStickersPackId = genData.StartStickersPackId;
    platform::Task<void> hidden = _hideFinishedCS->Task();
    GetGameObject().SetActive(true);
    if (UIAlbumRewardsWidget* rewards = _albumRewardsWidget.Get()) {
        rewards->SetData(genData.Rewards.Rewards(), false);
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    } else {
        // With no Popup there are no events, so both waits end here; OnHideStarted does not run
        // and no pack flies.
        _hideStartedCS->TrySetResult();
        _hideFinishedCS->TrySetResult();
    }
    return hidden;
}

}  // namespace brevok::App::Albums::UI
