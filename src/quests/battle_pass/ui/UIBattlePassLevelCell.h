// One row of the level list: the free and the premium reward of a level side by side
// (UIBattlePassTrackCell each), the alternate background on even levels. A track cell shows the
// claimed background once its reward is taken and hands the reward to its content; the content
// (UIBattlePassTrackContent) shows the reward's icon and amount, the look of its state (claimable
// with its glow, locked with the track's lock icon, claimed) and claims the reward on a tap.
// Template fields: LevelCell rootCanvasGroup, freeTrackCell, premiumTrackCell; TrackCell
// regularBackground, alternateBackground, claimedBackground, rewardContent; TrackContent
// claimableState, lockedState, claimedState, freeTrackLockedIcon, premiumTrackLockedIcon,
// claimButton, rewardIcon, amountText, claimableGlow.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"
#include "quests/battle_pass/ui/UIBattlePassScrollView.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
class Image;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::BattlePass {

class UIBattlePassTrackContent final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Initialize(const BattlePassScrollContext& context) { _context = context; }
    void UpdateContent(const BattlePassRewardData& reward);
    [[nodiscard]] const BattlePassRewardData& Reward() const { return _reward; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::CanvasGroup> _claimableStateCanvasGroup;
    platform::Ref<platform::CanvasGroup> _lockedStateCanvasGroup;
    platform::Ref<platform::CanvasGroup> _claimedStateCanvasGroup;
    platform::Ref<platform::CanvasGroup> _freeTrackLockedIconCanvasGroup;
    platform::Ref<platform::CanvasGroup> _premiumTrackLockedIconCanvasGroup;
    platform::Ref<platform::Button> _claimButton;
    platform::Ref<platform::Image> _rewardIcon;
    platform::Ref<platform::Text> _amountText;
    platform::Ref<platform::CanvasGroup> _claimableGlow;

    BattlePassScrollContext _context;
    BattlePassRewardData _reward;
    platform::SubscriptionId _clicked = 0;
};

class UIBattlePassTrackCell final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Initialize(const BattlePassScrollContext& context);
    void UpdateContent(const BattlePassRewardData& reward, bool alternateBackground);

private:
    platform::Ref<platform::CanvasGroup> _regularBackgroundCanvasGroup;
    platform::Ref<platform::CanvasGroup> _alternateBackgroundCanvasGroup;
    platform::Ref<platform::CanvasGroup> _claimedBackgroundCanvasGroup;
    platform::Ref<UIBattlePassTrackContent> _rewardContent;
};

class UIBattlePassLevelCell final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Hands the list's context to both tracks.
    void Initialize(const BattlePassScrollContext& context);
    void UpdateContent(const BattlePassLevelData& level);
    void SetVisible(bool visible);
    [[nodiscard]] int Level() const { return _level; }

private:
    platform::Ref<platform::CanvasGroup> _rootCanvasGroup;
    platform::Ref<UIBattlePassTrackCell> _freeTrackCell;
    platform::Ref<UIBattlePassTrackCell> _premiumTrackCell;
    bool _isVisible = true;
    int _level = 0;
};

// Shows or hides a canvas group fully: alpha, taps and touch blocking together.
void SetGroupShown(platform::CanvasGroup* group, bool shown);

}  // namespace brevok::BattlePass
