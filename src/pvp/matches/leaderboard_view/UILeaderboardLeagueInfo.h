// The league widget: the league's name term and icon from its config. It changes when the league
// does. Animated, a pooled copy of the widget keeps showing the old league and slides out while the
// widget, showing the new one, slides in from the other side (from above when the new league is
// higher), then pulses once. Template fields: those of UIBaseLeaderboardInfo, "leagueText",
// "leagueIconImage" (paths), "copyTemplate" (the widget's own template key).
#pragma once

#include <memory>
#include <string>

#include "pvp/matches/leaderboard_view/UIBaseLeaderboardInfo.h"

namespace platform {
class ComponentRegistry;
class Image;
class ObjectPool;
class Text;
class UiSystem;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace brevok::Pvp {
class PvpLeagueConfig;
class PvpLeaguesController;
}  // namespace brevok::Pvp

namespace brevok::Pvp::Players::UI {

class UILeaderboardLeagueInfo final : public UIBaseLeaderboardInfo {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PvpLeaguesController& leagues, platform::UiSystem& ui, platform::di::Container& container);
    ~UILeaderboardLeagueInfo() override;

    using UIBaseLeaderboardInfo::ChangeLeagueAndPlace;
    // Shows league's name and icon at once (the league clamped to the configured ones).
    void ShowLeague(int league);
    [[nodiscard]] const PvpLeagueConfig* Config() const { return _config; }

protected:
    [[nodiscard]] bool NeedChange(int league, int place, int scores, bool animated) const override;
    void ChangeLeagueAndPlace(int league, int place, int scores) override;
    void PlayChangePlayerLeagueAndPlace(int league, int place, int scores) override;

private:
    void PlayAnimatedChanging(platform::GameObject* copy, bool higher);

    platform::Ref<platform::Text> _leagueText;
    platform::Ref<platform::Image> _leagueIconImage;
    std::string _copyTemplate = "ui/pvp/leaderboard_league_info";
    PvpLeaguesController* _leaguesController = nullptr;
    const PvpLeagueConfig* _config = nullptr;
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace brevok::Pvp::Players::UI
