// The score progress to the next league: a filled image at scores ÷ the next league's threshold,
// the scores and that threshold as texts. It changes when the league or the scores do; animated,
// the fill and both numbers count there together over half a second. Template fields: those of
// UIBaseLeaderboardInfo, "progressSlider" (an Image, filled), "currentScoresText", "needScoresText".
#pragma once

#include "pvp/matches/leaderboard_view/UIBaseLeaderboardInfo.h"

namespace platform {
class ComponentRegistry;
class Image;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Pvp {
class PvpLeaguesController;
}

namespace brevok::Pvp::Players::UI {

class UILeagueScoresProgressInfo final : public UIBaseLeaderboardInfo {
public:
    static constexpr float AnimationDuration = 0.5f;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PvpLeaguesController& leagues);

    using UIBaseLeaderboardInfo::ChangeLeagueAndPlace;
    // scores ÷ need, 0 when need is not above 0.
    [[nodiscard]] static float Progress(int scores, int need);

protected:
    [[nodiscard]] bool NeedChange(int league, int place, int scores, bool animated) const override;
    void ChangeLeagueAndPlace(int league, int place, int scores) override;
    void PlayChangePlayerLeagueAndPlace(int league, int place, int scores) override;

private:
    [[nodiscard]] int NeedScores(int league) const;

    platform::Ref<platform::Image> _progressSlider;
    platform::Ref<platform::Text> _currentScoresText;
    platform::Ref<platform::Text> _needScoresText;
    PvpLeaguesController* _pvpLeaguesController = nullptr;
};

}  // namespace brevok::Pvp::Players::UI
