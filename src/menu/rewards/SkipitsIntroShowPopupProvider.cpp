/*
 * Decides whether the intro is due and turns the popup's result into a stored flag. The same
 * readiness check answers the queue's question and guards the request itself, and the flag written
 * after a claim makes later checks fail.
 */
#include "menu/rewards/SkipitsIntroShowPopupProvider.h"

#include <memory>

#include "battle/progress/ILevelProvider.h"
#include "menu/rewards/SkipitProvider.h"
#include "menu/rewards/SkipitsIntroPopupController.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::Menu {

SkipitsIntroShowPopupProvider::SkipitsIntroShowPopupProvider(SkipitProvider& skipits,
                                                             UIRemoteConfigs& remoteConfigs,
                                                             Gameplays::ILevelProvider& levels,
                                                             SkipitsIntroPopupController& popup,
                                                             platform::ISettingsStore& store)
    : _skipitProvider(skipits),
      _uiRemoteConfigs(remoteConfigs),
      _gameplayDataController(levels),
      _skipitsIntroPopupController(popup),
      _store(store) {}

bool SkipitsIntroShowPopupProvider::IsReadyToShow() const {
    // A flag that was never stored reads as 0 and counts as not yet claimed. The level bound is
    // inclusive: with a remote value of 5, level 4 is too early and level 5 qualifies.
    return _skipitProvider.IsSkipitsEnabled() && _store.GetInt(IntroFlagKey, 0) != 1 &&
           _gameplayDataController.AbsoluteLevelNum() >= _uiRemoteConfigs.ui_show_skipits_intro_from_level();
}

void SkipitsIntroShowPopupProvider::RequestShowWindow(std::function<void()> completed,
                                                      std::string_view /*placement*/) {
    // Conditions may have changed since the queue asked, so they are checked again; completing at
    // once keeps the queue moving.
    if (!IsReadyToShow()) {
        completed();
        return;
    }
    _skipitsIntroPopupController.Show(
        [this, alive = std::weak_ptr<const bool>(_alive), completed = std::move(completed)](bool claimed) {
            // The alive check protects only the access to _store through this. The completion is
            // owned by the lambda and runs in either case.
            if (claimed && !alive.expired()) {
                _store.SetInt(IntroFlagKey, 1);
                _store.Save();
            }
            completed();
        });
}

}  // namespace brevok::Menu
