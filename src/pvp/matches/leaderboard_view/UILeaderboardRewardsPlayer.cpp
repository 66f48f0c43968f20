/*
 * Plays a two-part tween sequence on a reward icon and reports its end through a callback. Play
 * starts from the pose that Reset restores, so a replay never begins from a half-moved or
 * half-faded icon. The sequence is targeted at this component, which is how Reset, also run on
 * disable, finds and kills it. The tween callbacks reach the icon and the component through Refs,
 * since either can be destroyed while the sequence exists.
 */
#include "pvp/matches/leaderboard_view/UILeaderboardRewardsPlayer.h"

#include "platform/render/Color.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Pvp::Leaderboards::UI {

void UILeaderboardRewardsPlayer::Register(platform::ComponentRegistry& registry) {
    registry.Register<UILeaderboardRewardsPlayer>("UILeaderboardRewardsPlayer")
        .Field("rewardIconTransform", &UILeaderboardRewardsPlayer::_rewardIconTransform)
        .Field("rewardIconImage", &UILeaderboardRewardsPlayer::_rewardIconImage)
        .Field("animationOffset", &UILeaderboardRewardsPlayer::_animationOffset)
        .Field("animationDuration", &UILeaderboardRewardsPlayer::_animationDuration);
}

platform::TweenManager* UILeaderboardRewardsPlayer::Tweens() const {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    return ui != nullptr ? &ui->Tweens() : nullptr;
}

void UILeaderboardRewardsPlayer::Reset() {
    // Killing comes first, so that no running tween writes over the pose restored below.
    if (platform::TweenManager* tweens = Tweens()) {
        tweens->Kill(this);
    }
    _playing = false;
    if (platform::RectTransform* icon = _rewardIconTransform.Get()) {
        icon->SetAnchoredPosition({0.0f, 0.0f});
        icon->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f});
    }
    if (platform::Image* image = _rewardIconImage.Get()) {
        image->SetColor(platform::Colors::White);
    }
}

void UILeaderboardRewardsPlayer::OnDisable() {
    Reset();
}

void UILeaderboardRewardsPlayer::Play(std::function<void()> onDone) {
    Reset();
    platform::TweenManager* tweens = Tweens();
    platform::RectTransform* icon = _rewardIconTransform.Get();
    platform::Image* image = _rewardIconImage.Get();
    // If a piece is missing the callback still runs, before Play returns and with _playing left
    // false, so a caller waiting for it is not stuck.
    if (tweens == nullptr || icon == nullptr || image == nullptr) {
        if (onDone) {
            onDone();
        }
        return;
    }
    _playing = true;
    platform::Sequence sequence = tweens->NewSequence();
    // Reset put the icon at (0, 0), so the offset is both the end position and the distance
    // travelled. The joined fade runs over the same time.
    sequence.Append(platform::UiTween::AnchorPos(*tweens, *icon, _animationOffset, _animationDuration));
    sequence.Join(platform::UiTween::Fade(*tweens, *image, 0.0f, _animationDuration));
    const platform::Ref<platform::RectTransform> iconRef(icon);
    // The jump back happens between the two parts, when the icon's alpha is 0, so it is not seen.
    // With the default 0.5 s that is at 0.5 s, and the whole play takes 1 s.
    sequence.AppendCallback([iconRef] {
        if (platform::RectTransform* alive = iconRef.Get()) {
            alive->SetAnchoredPosition({0.0f, 0.0f});
        }
    });
    sequence.Append(platform::UiTween::Fade(*tweens, *image, 1.0f, _animationDuration));
    sequence.Join(tweens->Punch([iconRef] { return iconRef.Get() != nullptr ? iconRef.Get()->GetGameObject().GetTransform().LocalScale() : glm::vec2(1.0f); },
                                [iconRef](glm::vec2 scale) {
                                    if (platform::RectTransform* alive = iconRef.Get()) {
                                        alive->GetGameObject().GetTransform().SetLocalScale(scale);
                                    }
                                },
                                glm::vec2(1.0f, 1.0f), _animationDuration, platform::PunchOptions{10, 1.0f}));
    const platform::Ref<UILeaderboardRewardsPlayer> self(this);
    sequence.OnComplete([self, onDone = std::move(onDone)] {
        if (UILeaderboardRewardsPlayer* alive = self.Get()) {
            // Cleared before the callback runs, so IsPlaying is already false inside it. The
            // callback runs even if the component is gone.
            alive->_playing = false;
        }
        if (onDone) {
            onDone();
        }
    });
    sequence.SetTarget(this);
    sequence.Play();
}

}  // namespace brevok::Pvp::Leaderboards::UI
