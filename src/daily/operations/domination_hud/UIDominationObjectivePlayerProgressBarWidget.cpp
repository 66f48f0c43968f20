/*
 * Shows one owner's capture progress and caches the last values it wrote. Bind sets the owner and
 * the bar's colour, and ApplyProgress then pushes new numbers into the text, bar and highlight,
 * but only when one of them differs from the cache. The cached count is also what CompareTo orders
 * rows by.
 */
#include "daily/operations/domination_hud/UIDominationObjectivePlayerProgressBarWidget.h"

#include <fmt/format.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace brevok::App::DailyOperations::UI {

void UIDominationObjectivePlayerProgressBarWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIDominationObjectivePlayerProgressBarWidget>("UIDominationObjectivePlayerProgressBarWidget")
        .Field("_rectTransform", &UIDominationObjectivePlayerProgressBarWidget::_rectTransform)
        .Field("_progressText", &UIDominationObjectivePlayerProgressBarWidget::_progressText)
        .Field("_progressSlider", &UIDominationObjectivePlayerProgressBarWidget::_progressSlider)
        .Field("_progressImage", &UIDominationObjectivePlayerProgressBarWidget::_progressImage)
        .Field("_leaderFxContainer", &UIDominationObjectivePlayerProgressBarWidget::_leaderFxContainer);
}

// Colours the bar only here, since ApplyProgress never touches the colour; a row given another
// owner needs a new Bind.
void UIDominationObjectivePlayerProgressBarWidget::Bind(app::PlayerType owner, platform::Color color) {
    _owner = owner;
    if (platform::Image* image = _progressImage.Get()) {
        image->SetColor(color);
    }
}

void UIDominationObjectivePlayerProgressBarWidget::ApplyProgress(int captured, int required,
                                                                 bool isLeaderCountdownActive) {
    // The cached counts start at -1, so the first call with real counts writes even 0 of 0. The
    // highlight is part of the test because the dominator can change while this row's counts stay
    // the same.
    if (captured == _capturedTerritories && required == _requiredTerritories &&
        isLeaderCountdownActive == _isLeaderCountdownActive) {
        return;
    }
    _capturedTerritories = captured;
    _requiredTerritories = required;
    _isLeaderCountdownActive = isLeaderCountdownActive;
    // Counts accepted updates, even when some of the widgets below are unset and skipped.
    ++_writeCount;
    if (platform::Text* text = _progressText.Get()) {
        // For 3 captured of 12 required, this writes "3/12" and the bar below gets 0.25. The casts
        // there matter: integer division would give 0 until the requirement is met.
        text->SetText(fmt::format("{}/{}", captured, required));
    }
    if (platform::ProgressIndicator* slider = _progressSlider.Get()) {
        // A requirement of 0 comes only from a zero threshold or a stage without buildings.
        slider->SetValue(required != 0 ? static_cast<float>(captured) / static_cast<float>(required) : 0.0f);
    }
    if (platform::GameObject* leader = _leaderFxContainer.Get()) {
        leader->SetActive(isLeaderCountdownActive);
    }
}

// A row with 2 territories against one with 5 gives -1, and a row never filled holds -1 and so
// comes before one at 0. The order on screen does not come from here: the progress widget sorts
// owners itself, highest count first.
int UIDominationObjectivePlayerProgressBarWidget::CompareTo(
    const UIDominationObjectivePlayerProgressBarWidget* other) const {
    if (other == this) {
        return 0;
    }
    if (other == nullptr) {
        return 1;
    }
    return _capturedTerritories < other->_capturedTerritories ? -1
           : _capturedTerritories > other->_capturedTerritories ? 1
                                                                  : 0;
}

}  // namespace brevok::App::DailyOperations::UI
