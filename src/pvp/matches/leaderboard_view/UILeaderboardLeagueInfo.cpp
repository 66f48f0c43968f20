/*
 * Swaps one league for another on the widget, either at once or as a slide of two nodes. The
 * instant path ends in ShowLeague, which writes the term and sprite from the league's config. The
 * animated path first spawns a copy of the widget from the pool and gives it the old league, then
 * writes the new league here and moves both nodes by the same offset. The tweens are targeted at
 * this widget, and the copy goes back to the pool when its tween is killed. Construct has to run
 * first, because without the controller nothing is shown and without the pool there is no copy.
 */
#include "pvp/matches/leaderboard_view/UILeaderboardLeagueInfo.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "pvp/matches/leagues/PvpLeaguesConfig.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"

namespace brevok::Pvp::Players::UI {

void UILeaderboardLeagueInfo::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UILeaderboardLeagueInfo>(registry, "UILeaderboardLeagueInfo");
    RegisterFields(registration);
    registration.Field("leagueText", &UILeaderboardLeagueInfo::_leagueText)
        .Field("leagueIconImage", &UILeaderboardLeagueInfo::_leagueIconImage)
        .Field("copyTemplate", &UILeaderboardLeagueInfo::_copyTemplate);
}

UILeaderboardLeagueInfo::~UILeaderboardLeagueInfo() = default;

void UILeaderboardLeagueInfo::Construct(PvpLeaguesController& leagues, platform::UiSystem& ui,
                                        platform::di::Container& container) {
    _leaguesController = &leagues;
    platform::UiSystem* system = &ui;
    platform::di::Container* injector = &container;
    // The factory captures the two services rather than this. A null parent gives no object, since
    // a template is instantiated under a parent. Passing the container lets a copy get its own
    // controller, which its ShowLeague needs.
    _pool = std::make_unique<platform::ObjectPool>(
        GetGameObject().GetScene(),
        [system, injector](std::string_view key, platform::GameObject* parent) -> platform::GameObject* {
            return parent != nullptr ? system->Instantiate(key, *parent, injector) : nullptr;
        });
}

// Place and scores play no part here. The last league starts at -1, so the first league of 0 or
// more counts as a change.
bool UILeaderboardLeagueInfo::NeedChange(int league, int, int, bool) const {
    return league != _lastLeague;
}

void UILeaderboardLeagueInfo::ShowLeague(int league) {
    // With no controller or no leagues configured, the text, the icon and _config keep what they
    // had.
    if (_leaguesController == nullptr || _leaguesController->LeaguesCount() == 0) {
        return;
    }
    _config = &_leaguesController->GetLeagueConfig(league);
    if (platform::Text* text = _leagueText.Get()) {
        text->SetTerm(_config->LocalizedName);
    }
    if (platform::Image* image = _leagueIconImage.Get()) {
        image->SetSpriteName(_config->LeagueIcon);
    }
}

void UILeaderboardLeagueInfo::ChangeLeagueAndPlace(int league, int, int) {
    ShowLeague(league);
}

void UILeaderboardLeagueInfo::PlayChangePlayerLeagueAndPlace(int league, int, int) {
    // Relies on _lastLeague still holding the league being left when this is called.
    const int previous = _lastLeague;
    platform::GameObject* copy = nullptr;
    platform::GameObject* parent = GetGameObject().Parent();
    // A previous league of -1 means nothing was shown yet, so there is nothing to slide out and
    // only the widget itself animates.
    if (_pool != nullptr && parent != nullptr && previous >= 0) {
        copy = _pool->Spawn(_copyTemplate, {0.0f, 0.0f}, parent);
    }
    if (copy != nullptr) {
        // The copy stands where the widget stands and shows the league it leaves.
        const platform::RectTransform& own = platform::RectTransform::Of(GetGameObject());
        platform::RectTransform& rect = platform::RectTransform::Of(*copy);
        // Anchors, pivot and size are copied before the position, because an anchored position
        // only means the same place under the same anchors and pivot.
        rect.SetAnchors(own.AnchorMin(), own.AnchorMax());
        rect.SetPivot(own.Pivot());
        rect.SetSizeDelta(own.SizeDelta());
        rect.SetAnchoredPosition(own.AnchoredPosition());
        copy->GetTransform().SetLocalScale(GetGameObject().GetTransform().LocalScale());
        if (auto* info = copy->GetComponent<UILeaderboardLeagueInfo>()) {
            info->ShowLeague(previous);
        }
    }
    ShowLeague(league);
    // Equal leagues, possible when the change is forced, count as not higher and take the downward
    // offset.
    PlayAnimatedChanging(copy, previous < league);
}

void UILeaderboardLeagueInfo::PlayAnimatedChanging(platform::GameObject* copy, bool higher) {
    platform::TweenManager* tweens = Tweens();
    platform::RectTransform& moving = MovingTransform();
    // Going from league 2 to 3 with the default offset of 60 gives e = 60: the widget starts at Y
    // 60 and the copy ends at Y -60. From 3 to 2 both signs flip.
    const float e = higher ? _animationYOffset : -_animationYOffset;
    // Without tweens the widget goes straight to its resting place and the copy, which would have
    // nothing to remove it, is returned at once.
    if (tweens == nullptr) {
        moving.SetAnchoredPosition({moving.AnchoredPosition().x, 0.0f});
        if (copy != nullptr) {
            _pool->Despawn(*copy);
        }
        return;
    }
    if (copy != nullptr) {
        auto* info = copy->GetComponent<UILeaderboardLeagueInfo>();
        platform::RectTransform& copyMoving =
            info != nullptr ? info->MovingTransform() : platform::RectTransform::Of(*copy);
        copyMoving.SetAnchoredPosition({copyMoving.AnchoredPosition().x, 0.0f});
        platform::ObjectPool* pool = _pool.get();
        // Held as a Ref because the object may be gone by the time the tween is killed. The
        // IsSpawned check keeps a copy that was already returned from being despawned twice.
        platform::Ref<platform::GameObject> spawned(copy);
        platform::UiTween::AnchorPos(*tweens, copyMoving, {copyMoving.AnchoredPosition().x, -e}, _animationDuration)
            .SetTarget(this)
            .OnKill([pool, spawned] {
                if (platform::GameObject* object = spawned.Get(); object != nullptr && pool->IsSpawned(*object)) {
                    pool->Despawn(*object);
                }
            });
    }
    moving.SetAnchoredPosition({moving.AnchoredPosition().x, e});
    // The pulse below starts from scale 1 whatever scale the node was left with.
    moving.GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f});
    platform::Transform& transform = moving.GetGameObject().GetTransform();
    platform::Sequence sequence = tweens->NewSequence();
    // The steps run one after another, each for the full duration: with 0.3 s the slide ends at
    // 0.3 s, the growth to 1.05 at 0.6 s and the return to 1 at 0.9 s.
    sequence.Append(platform::UiTween::AnchorPos(*tweens, moving, {moving.AnchoredPosition().x, 0.0f}, _animationDuration));
    sequence.Append(platform::UiTween::Scale(*tweens, transform, {1.05f, 1.05f}, _animationDuration));
    sequence.Append(platform::UiTween::Scale(*tweens, transform, {1.0f, 1.0f}, _animationDuration));
    sequence.SetTarget(this);
    sequence.Play();
}

}  // namespace brevok::Pvp::Players::UI
