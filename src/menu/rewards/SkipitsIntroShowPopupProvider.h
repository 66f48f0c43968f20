// The main-menu window "skipits_intro": once the player reaches the remote level, and only while
// rewarded ads are on, the skip currency is presented once with one unit for free. The intro flag
// ("skipits_intro_reward_collected" = 1) is written when the unit was claimed; the queue always
// gets its completion, so a popup closed another way lets the queue go on and is offered again.
#pragma once

#include <memory>
#include <string>

#include "menu/shell/IOrderedShowWindow.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::Menu {

class SkipitProvider;
class SkipitsIntroPopupController;
class UIRemoteConfigs;

class SkipitsIntroShowPopupProvider final : public IOrderedShowWindow {
public:
    static constexpr const char* IntroFlagKey = "skipits_intro_reward_collected";
    using Interfaces = platform::di::Interfaces<IOrderedShowWindow>;
    using Inject = platform::di::Inject<SkipitProvider&, UIRemoteConfigs&, Gameplays::ILevelProvider&,
                                        SkipitsIntroPopupController&, platform::ISettingsStore&>;
    SkipitsIntroShowPopupProvider(SkipitProvider& skipits, UIRemoteConfigs& remoteConfigs,
                                  Gameplays::ILevelProvider& levels, SkipitsIntroPopupController& popup,
                                  platform::ISettingsStore& store);

    [[nodiscard]] const std::string& WindowOrderId() const override { return _id; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view /*placement*/) override { return IsReadyToShow(); }
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;
    [[nodiscard]] bool IsReadyToShow() const;

private:
    SkipitProvider& _skipitProvider;
    UIRemoteConfigs& _uiRemoteConfigs;
    Gameplays::ILevelProvider& _gameplayDataController;
    SkipitsIntroPopupController& _skipitsIntroPopupController;
    platform::ISettingsStore& _store;
    std::string _id = "skipits_intro";
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace brevok::Menu
