/*
 * Fills the wheel's sectors with reward entries and runs the glow on the won one. Calls go down
 * three levels: the items widget picks a sector by wheel position, the sector widget loops over
 * its entries, and each entry sets its own text, icon and glow tween. Entries are borrowed from
 * the spawner, so a sector gives its old ones back before it takes new ones. OnRewardsSet must
 * come before the highlight calls, since they act on the entries it placed. Icon names are cached
 * per sector and sprites per entry, so repeated layouts skip those lookups.
 */
#include "daily/lucky_wheel/ui/UILuckyWheelItemsWidget.h"

#include <algorithm>

#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/ui/UILuckyWheelRewardsSpawner.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace brevok::App::LuckyWheel::UI {

void UILuckyWheelRewardItemWidget::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILuckyWheelRewardItemWidget>(registry, "UILuckyWheelRewardItemWidget")
        .Field("fxGlow", &UILuckyWheelRewardItemWidget::_fxGlow)
        .Field("amountText", &UILuckyWheelRewardItemWidget::_amountText)
        .Field("icon", &UILuckyWheelRewardItemWidget::_icon)
        .Field("glowAnimationDuration", &UILuckyWheelRewardItemWidget::_glowAnimationDuration);
}

// The template's glow scale has to be read before Highlight first sets it to zero; later it could
// be a value from the middle of a tween.
void UILuckyWheelRewardItemWidget::Awake() {
    if (platform::GameObject* glow = _fxGlow.Get()) {
        _originalGlowScale = glow->GetTransform().LocalScale();
    }
}

// A tween left running would go on scaling the glow of a destroyed entry.
void UILuckyWheelRewardItemWidget::OnDestroy() {
    _glowTween.Kill();
}

void UILuckyWheelRewardItemWidget::SetData(const project::Rewards::RewardEntityData& reward,
                                           const std::string& iconSprite) {
    // A pooled entry often shows the same amount again; the text is only rebuilt when it changes.
    if (platform::Text* amount = _amountText.Get();
        amount != nullptr && _shownAmount != reward.RewardAmount) {
        // _shownAmount starts at -1, so a first amount of 0 is still written. For amounts 50, 50,
        // 100 the text is built for the first and the third.
        amount->SetText(std::to_string(reward.RewardAmount));
        _shownAmount = reward.RewardAmount;
    }
    if (platform::Image* icon = _icon.Get()) {
        // A linear search by sprite name, over just the icons this entry has shown so far.
        const auto cached = std::find_if(_sprites.begin(), _sprites.end(), [&iconSprite](const auto& entry) {
            return entry.first == iconSprite;
        });
        if (cached != _sprites.end()) {
            icon->SetSprite(cached->second);
        } else {
            // The name must be set first: GetSprite then reads back the sprite it resolved to, and
            // that is what the cache keeps for the next refill.
            icon->SetSpriteName(iconSprite);
            _sprites.emplace_back(iconSprite, icon->GetSprite());
        }
    }
}

// Grows the glow from nothing to its template scale. The old tween is killed first, because a
// shrink still under way from ResetHighlight would fight over the scale and end by switching the
// glow off.
void UILuckyWheelRewardItemWidget::Highlight() {
    _glowTween.Kill();
    platform::GameObject* glow = _fxGlow.Get();
    if (glow == nullptr) {
        return;
    }
    glow->SetActive(true);
    glow->GetTransform().SetLocalScale({0.0f, 0.0f});
    // With no tween manager the glow appears at full size at once.
    if (_tweens == nullptr) {
        glow->GetTransform().SetLocalScale(_originalGlowScale);
        return;
    }
    _glowTween =
        platform::UiTween::Scale(*_tweens, glow->GetTransform(), _originalGlowScale, _glowAnimationDuration)
            .SetEase(platform::Ease::OutBack);
}

// Hides the glow, either at once or by shrinking it. The immediate path leaves the scale as it is,
// which does no harm because Highlight starts again from zero.
void UILuckyWheelRewardItemWidget::ResetHighlight(bool immediate) {
    platform::GameObject* glow = _fxGlow.Get();
    if (glow == nullptr) {
        return;
    }
    _glowTween.Kill();
    if (immediate || _tweens == nullptr) {
        glow->SetActive(false);
        return;
    }
    // The completion holds a Ref instead of the raw pointer and looks the object up again when it
    // runs, so a glow that is gone by then is skipped.
    platform::Ref<platform::GameObject> glowRef(glow);
    _glowTween =
        platform::UiTween::Scale(*_tweens, glow->GetTransform(), {0.0f, 0.0f}, _glowAnimationDuration)
            .SetEase(platform::Ease::InBack)
            .OnComplete([glowRef] {
                if (platform::GameObject* target = glowRef.Get()) {
                    target->SetActive(false);
                }
            });
}

void UILuckyWheelItemWidget::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILuckyWheelItemWidget>(registry, "UILuckyWheelItemWidget")
        .Field("rewardItemWidgetTemplate", &UILuckyWheelItemWidget::_rewardItemWidgetTemplate)
        .Field("rewardsContainer", &UILuckyWheelItemWidget::_rewardsContainer)
        .Field("jackpotElements", &UILuckyWheelItemWidget::_jackpotElements);
}

void UILuckyWheelItemWidget::Construct(UILuckyWheelRewardsSpawner& spawner,
                                       project::Rewards::RewardsIconsProvider& icons) {
    _spawner = &spawner;
    _iconsProvider = &icons;
}

void UILuckyWheelItemWidget::OnDestroy() {
    // Entries still under the sector go with it; the pool forgets them.
    _rewardItemWidgets.clear();
}

// Returns the entries to the pool and then drops the pointers. Both steps belong together: a
// pointer kept after Despawn could highlight an entry that another sector now uses.
void UILuckyWheelItemWidget::Clear() {
    for (UILuckyWheelRewardItemWidget* entry : _rewardItemWidgets) {
        if (_spawner != nullptr) {
            _spawner->Despawn(*entry);
        }
    }
    _rewardItemWidgets.clear();
}

void UILuckyWheelItemWidget::SetData(std::span<const project::Rewards::RewardEntityData> rewards,
                                     bool isJackpot) {
    // The old entries go back first, so the spawns below can draw on them. A sector going from
    // three rewards to two returns three and takes two.
    Clear();
    // Switched in both directions, since a refill can turn a jackpot sector into a plain one. This
    // comes before the early return, so it happens even when no entries can be spawned.
    for (auto& element : _jackpotElements) {
        if (platform::GameObject* object = element.Get()) {
            object->SetActive(isJackpot);
        }
    }
    platform::GameObject* container = _rewardsContainer.Get();
    if (_spawner == nullptr || container == nullptr) {
        return;
    }
    for (const project::Rewards::RewardEntityData& reward : rewards) {
        UILuckyWheelRewardItemWidget* entry = _spawner->Spawn(_rewardItemWidgetTemplate, *container);
        // A failed spawn drops that one reward and the rest still show. Null is never stored,
        // which is why the highlight loops use the entries unchecked.
        if (entry == nullptr) {
            continue;
        }
        entry->SetData(reward, IconFor(reward));
        _rewardItemWidgets.push_back(entry);
    }
}

// Returns a reference into _icons, and a later call that adds an icon may move the vector's
// storage. Use the result before calling again, as SetData does, and don't keep it.
const std::string& UILuckyWheelItemWidget::IconFor(const project::Rewards::RewardEntityData& reward) {
    for (const CachedIcon& cached : _icons) {
        if (cached.type == reward.RewardType && cached.id == reward.RewardId) {
            return cached.icon;
        }
    }
    // The key is type and id together, so equal ids of different reward types get separate icons.
    // Whatever the lookup gives is kept for the life of the sector widget.
    _icons.push_back({reward.RewardType, reward.RewardId,
                      _iconsProvider != nullptr
                          ? _iconsProvider->GetRewardIconSprite(reward.RewardType, reward.RewardId)
                          : std::string()});
    return _icons.back().icon;
}

void UILuckyWheelItemWidget::Highlight() {
    for (UILuckyWheelRewardItemWidget* entry : _rewardItemWidgets) {
        entry->Highlight();
    }
}

void UILuckyWheelItemWidget::ResetHighlight(bool immediate) {
    for (UILuckyWheelRewardItemWidget* entry : _rewardItemWidgets) {
        entry->ResetHighlight(immediate);
    }
}

void UILuckyWheelItemsWidget::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILuckyWheelItemsWidget>(registry, "UILuckyWheelItemsWidget")
        .Field("wheelItemWidgets", &UILuckyWheelItemsWidget::_wheelItemWidgets);
}

// Null for a position outside the list or a widget that is gone, so callers must check. With 8
// widgets, 0 to 7 are valid, while -1 and 8 give null.
UILuckyWheelItemWidget* UILuckyWheelItemsWidget::Item(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= _wheelItemWidgets.size()) {
        return nullptr;
    }
    return _wheelItemWidgets[static_cast<std::size_t>(position)].Get();
}

void UILuckyWheelItemsWidget::OnRewardsSet(std::span<const LuckyWheelSectorRewards> rewards) {
    // Stops at the shorter of the two lists. With 6 sectors and 8 widgets, widgets 6 and 7 are
    // left untouched.
    for (std::size_t i = 0; i < rewards.size() && i < _wheelItemWidgets.size(); ++i) {
        if (UILuckyWheelItemWidget* item = _wheelItemWidgets[i].Get()) {
            const LuckyWheelRewardConfig* sector = rewards[i].Sector;
            item->SetData(rewards[i].Rewards, sector != nullptr && sector->IsJackpot());
            // Must follow SetData, because it acts on the entries just placed, and a pooled entry
            // may come back with its glow still on from an earlier win.
            item->ResetHighlight(true);
        }
    }
}

// The position is the same index that OnRewardsSet used to fill the widgets, so the glow lands on
// the sector laid out there.
void UILuckyWheelItemsWidget::OnSpinAnimationCompleted(int position) {
    if (UILuckyWheelItemWidget* item = Item(position)) {
        item->Highlight();
    }
}

void UILuckyWheelItemsWidget::OnRewardClaimed(int position) {
    if (UILuckyWheelItemWidget* item = Item(position)) {
        // Not immediate: the glow shrinks away while the player watches, unlike the instant reset
        // on a refill.
        item->ResetHighlight(false);
    }
}

}  // namespace brevok::App::LuckyWheel::UI
