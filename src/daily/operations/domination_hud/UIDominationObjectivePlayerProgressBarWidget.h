// One owner's row of the domination rows: "captured/required", a bar of captured over required in
// the owner's colour, and the highlight while the owner is the dominator. A row whose three values
// did not change is left alone. Template fields: _rectTransform, _progressText (Text),
// _progressSlider (ProgressIndicator), _progressImage (the bar's fill Image), _leaderFxContainer.
// Main thread only.
#pragma once

#include "app/types/PlayerType.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class Image;
class ProgressIndicator;
class RectTransform;
class Text;
}  // namespace platform

namespace brevok::App::DailyOperations::UI {

class UIDominationObjectivePlayerProgressBarWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Remembers the owner and colours the bar's fill.
    void Bind(app::PlayerType owner, platform::Color color);
    // Shows captured of required and the highlight; nothing when all three equal the shown ones. The
    // bar is captured / required (0 when required is 0).
    void ApplyProgress(int captured, int required, bool isLeaderCountdownActive);
    // 0 for the same row, 1 when other is null, else captured ascending.
    [[nodiscard]] int CompareTo(const UIDominationObjectivePlayerProgressBarWidget* other) const;

    [[nodiscard]] platform::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] int CapturedTerritories() const { return _capturedTerritories; }
    [[nodiscard]] int RequiredTerritories() const { return _requiredTerritories; }
    [[nodiscard]] bool IsLeaderCountdownActive() const { return _isLeaderCountdownActive; }
    // How many times ApplyProgress wrote the row.
    [[nodiscard]] int WriteCount() const { return _writeCount; }

private:
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::Text> _progressText;
    platform::Ref<platform::ProgressIndicator> _progressSlider;
    platform::Ref<platform::Image> _progressImage;
    platform::Ref<platform::GameObject> _leaderFxContainer;
    int _capturedTerritories = -1;
    int _requiredTerritories = -1;
    bool _isLeaderCountdownActive = false;
    app::PlayerType _owner = app::PlayerType::Neutral;
    int _writeCount = 0;
};

}  // namespace brevok::App::DailyOperations::UI
