// The menu-entry window of the offer system: once the frame has ended it shows the offers queued
// for "menu_enter_windows_queue" one popup after another, while the count shown in this run is not
// above MaxOffersInQueueToShow (so up to that number plus one), then completes. An offer that
// cannot be shown (no UI config) is skipped. It attaches to the app's "offer_system" slot while
// the menu scene lives, and completes a run still open when the scene goes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "menu/shell/IOrderedShowWindow.h"
#include "menu/shell/WindowOrderIds.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class OfferPresentationQueue;
class OfferSystemConfig;
class OfferSystemWindowSlot;
class OffersPopupController;

class OfferSystemWindowQueue final : public Menu::IOrderedShowWindow,
                                     public platform::di::IInitializable,
                                     public platform::di::IDisposable {
public:
    static constexpr std::string_view Placement = "menu_enter_windows_queue";

    using Inject = platform::di::Inject<OfferPresentationQueue&, OfferSystemConfig&, OffersPopupController&,
                                        OfferSystemWindowSlot*>;
    OfferSystemWindowQueue(OfferPresentationQueue& queue, OfferSystemConfig& config,
                           OffersPopupController& popups, OfferSystemWindowSlot* slot)
        : _queue(queue), _config(config), _popups(popups), _slot(slot) {}
    ~OfferSystemWindowQueue() override;
    OfferSystemWindowQueue(const OfferSystemWindowQueue&) = delete;
    OfferSystemWindowQueue& operator=(const OfferSystemWindowQueue&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view) override { return true; }
    // Starts the run without waiting for it.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

    [[nodiscard]] int ShownInARow() const { return _shownInARow; }

private:
    platform::Task<void> Run(std::function<void()> completed, platform::CancellationToken token);
    [[nodiscard]] bool CanShowOffer() const;
    void ShowNext();
    void Complete();

    OfferPresentationQueue& _queue;
    OfferSystemConfig& _config;
    OffersPopupController& _popups;
    OfferSystemWindowSlot* _slot;
    std::string _windowOrderId{Menu::WindowOrderIds::OfferSystem};
    int _shownInARow = 0;
    std::function<void()> _completed;
    platform::CancellationTokenSource _lifetime;
    platform::Task<void> _run;
};

}  // namespace brevok::OfferSystem
