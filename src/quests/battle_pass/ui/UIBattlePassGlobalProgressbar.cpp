/*
 * Draws the progress along the level list from a stored snapshot and the list's current geometry.
 * UIBattlePassGlobalProgressbar is the driver: new content and scroller events both end in Layout,
 * which hands the same snapshot and scroll layout to the rail and then to the markers. Neither of
 * those listens to the list itself, so they move only when the driver calls them. Positions come
 * from the scroll layout in world units; the rail converts them to its nodes' own units, while the
 * markers are placed in world space directly.
 */
#include "quests/battle_pass/ui/UIBattlePassGlobalProgressbar.h"

#include <algorithm>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "quests/battle_pass/ui/UIBattlePassScrollView.h"
#include "quests/battle_pass/ui/UIBattlePassWidgets.h"

namespace brevok::BattlePass {

namespace {
// A world height in the node's own units, measured from its lower edge.
float ToLocalFromBottom(const platform::RectTransform& node, float worldY) {
    // The ratio of world height to local height gives the node's scale. A node 500 units high that
    // covers 1000 in the world from y 200 has scale 2, so world y 700 becomes (700 - 200) / 2 =
    // 250. A node with no height in either space uses scale 1, which avoids a division by zero.
    const platform::Rect world = node.WorldRect();
    const float local = node.GetRect().size.y;
    const float scale = local > 0.0f && world.size.y > 0.0f ? world.size.y / local : 1.0f;
    return (worldY - world.min.y) / scale;
}
}  // namespace

void UIBattlePassLevelMarker::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassLevelMarker>(registry, "UIBattlePassLevelMarker")
        .Field("levelLabel", &UIBattlePassLevelMarker::_levelLabel)
        .Field("lockedLevelLabel", &UIBattlePassLevelMarker::_lockedLevelLabel)
        .Field("reachedGroup", &UIBattlePassLevelMarker::_reachedCanvasGroup)
        .Field("lockedGroup", &UIBattlePassLevelMarker::_lockedCanvasGroup);
}

void UIBattlePassLevelMarker::SetLevel(int level, bool reached) {
    // Layout runs on every scroller event, so a marker whose level and state are unchanged returns
    // early. _drawn is needed because the starting values, level 0 and not reached, could match
    // the first call and leave the marker undrawn.
    if (_drawn && level == _level && reached == _reached) {
        return;
    }
    // The texts depend on the level alone, so a change of the reached state skips them and just
    // swaps the two groups below.
    if (!_drawn || level != _level) {
        const std::string text = std::to_string(level);
        if (platform::Text* label = _levelLabel.Get()) {
            label->SetText(text);
        }
        if (platform::Text* label = _lockedLevelLabel.Get()) {
            label->SetText(text);
        }
    }
    _drawn = true;
    _level = level;
    _reached = reached;
    if (platform::CanvasGroup* group = _reachedCanvasGroup.Get()) {
        group->SetAlpha(reached ? 1.0f : 0.0f);
    }
    if (platform::CanvasGroup* group = _lockedCanvasGroup.Get()) {
        group->SetAlpha(reached ? 0.0f : 1.0f);
    }
}

void UIBattlePassLevelMarkers::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassLevelMarkers>(registry, "UIBattlePassLevelMarkers")
        .Field("container", &UIBattlePassLevelMarkers::_containerRectTransform)
        .Field("markerTemplate", &UIBattlePassLevelMarkers::_markerTemplate);
}

// Must run before SetContent can make markers: without the UI system the loop there makes none.
void UIBattlePassLevelMarkers::Construct(platform::di::Container& container, platform::UiSystem& ui) {
    _container = &container;
    _ui = &ui;
}

void UIBattlePassLevelMarkers::SetContent(const BattlePassScreenSnapshot& snapshot,
                                          const UIBattlePassScrollLayout& layout) {
    int first = 0;
    int last = 0;
    // The range includes both ends: levels 4 to 9 need 9 - 4 + 1 = 6 markers. When the layout has
    // no range, needed is 0 and the existing markers are all hidden below.
    const int needed = layout.TryGetBufferedVisibleLevelRange(first, last) ? last - first + 1 : 0;
    platform::RectTransform* container = _containerRectTransform.Get();
    platform::GameObject& parent = container != nullptr ? container->GetGameObject() : GetGameObject();
    while (static_cast<int>(_markers.size()) < needed && _ui != nullptr) {
        platform::GameObject* made = _ui->Instantiate(_markerTemplate, parent, _container);
        auto* marker = made != nullptr ? made->GetComponent<UIBattlePassLevelMarker>() : nullptr;
        // Leaving the loop matters here: a failed creation adds nothing to _markers, so the loop
        // condition would stay true forever.
        if (marker == nullptr) {
            break;
        }
        _markers.emplace_back(marker);
    }
    const float x = container != nullptr ? container->WorldRect().Center().x : 0.0f;
    _activeMarkers = 0;
    for (std::size_t i = 0; i < _markers.size(); ++i) {
        UIBattlePassLevelMarker* marker = _markers[i].Get();
        if (marker == nullptr) {
            continue;
        }
        // Markers belong to a slot, not to a level. With first at 4, slot 2 shows level 6; once
        // the list moves on and first is 5, the same slot shows level 7. Slots from needed upwards
        // are switched off and kept for a longer range.
        const int level = first + static_cast<int>(i);
        const bool shown = static_cast<int>(i) < needed;
        if (marker->GetGameObject().ActiveSelf() != shown) {
            marker->GetGameObject().SetActive(shown);
        }
        if (!shown) {
            continue;
        }
        ++_activeMarkers;
        // A level equal to ReachedLevel counts as reached.
        marker->SetLevel(level, snapshot.ReachedLevel >= level);
        marker->GetGameObject().GetTransform().SetPosition({x, layout.GetLevelWorldYPosition(level)});
    }
}

void UIBattlePassProgressRail::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassProgressRail>(registry, "UIBattlePassProgressRail")
        .Field("rail", &UIBattlePassProgressRail::_progressRailRectTransform)
        .Field("fill", &UIBattlePassProgressRail::_progressFillRectTransform)
        .Field("endlessContent", &UIBattlePassProgressRail::_endlessContent)
        .Field("trackHeaders", &UIBattlePassProgressRail::_trackHeaders);
}

void UIBattlePassProgressRail::SetContent(const BattlePassScreenSnapshot& snapshot,
                                          const UIBattlePassScrollLayout& layout) {
    platform::RectTransform* rail = _progressRailRectTransform.Get();
    platform::RectTransform* parent = rail != nullptr ? rail->ParentRect() : nullptr;
    // The MaxLevel check also protects the clamp of the reached level below, whose bounds 1 and
    // MaxLevel would be out of order for 0, which std::clamp does not allow.
    if (rail == nullptr || parent == nullptr || snapshot.MaxLevel <= 0) {
        return;
    }
    const UIBattlePassTrackHeadersWidget* headers = _trackHeaders.Get();
    const UIBattlePassEndlessRewardWidget* endless = _endlessContent.Get();
    // Without track headers or an endless block, the rail falls back to the ends of the track
    // given by the scroll layout.
    const float topWorld =
        headers != nullptr ? headers->GetTopWorldYPosition() : layout.GetTrackStartWorldPosition();
    const float endWorld =
        endless != nullptr ? endless->GetProgressTargetWorldYPosition() : layout.GetTrackEndWorldPosition();
    const float top = ToLocalFromBottom(*parent, topWorld);
    const float bottom = ToLocalFromBottom(*parent, endWorld);
    // Both vertical anchors go to the parent's lower edge, because top and bottom are measured
    // from there, and the pivot goes to the middle. With top 900 and bottom 100 the rail gets
    // height 800 and position 500. The anchors must be set before the size, which is applied
    // relative to them. The horizontal values are kept as the template has them.
    rail->SetAnchors({rail->AnchorMin().x, 0.0f}, {rail->AnchorMax().x, 0.0f});
    rail->SetPivot({rail->Pivot().x, 0.5f});
    rail->SetSizeWithCurrentAnchors(platform::RectAxis::Vertical, std::max(top - bottom, 0.0f));
    rail->SetAnchoredPosition({rail->AnchoredPosition().x, (top + bottom) * 0.5f});

    platform::RectTransform* fill = _progressFillRectTransform.Get();
    if (fill == nullptr) {
        return;
    }
    // A reached level of 0 is drawn from the row of level 1, and one above MaxLevel from the last
    // row.
    const int reached = std::clamp(snapshot.ReachedLevel, 1, snapshot.MaxLevel);
    const float y0 = layout.GetLevelWorldYPosition(reached);
    const float y1 = reached < snapshot.MaxLevel ? layout.GetLevelWorldYPosition(reached + 1) : endWorld;
    const BattlePassProgressSegment& segment = snapshot.ProgressSegment;
    // A segment that requires no points counts as no progress, which avoids dividing by zero;
    // points beyond the requirement stop at the segment's end.
    const float progress = segment.RequiredPoints > 0
                               ? std::clamp(static_cast<float>(segment.CurrentPoints) /
                                                static_cast<float>(segment.RequiredPoints),
                                            0.0f, 1.0f)
                               : 0.0f;
    // Blends between the two rows. With y0 at 600, y1 at 500 and 30 of 40 points, progress is 0.75
    // and the fill ends at 525.
    const float fillY = y0 + progress * (y1 - y0);
    // The fill spans the rail from its top down to fillY.
    const float lower = std::clamp(ToLocalFromBottom(*rail, fillY), 0.0f, rail->GetRect().size.y);
    // With the fill stretched over the rail, a negative size delta shortens it and half of that
    // amount moves its middle up, so its top edge stays put. On a rail 800 high with lower at 200,
    // the fill is 600 high around 500 and covers 200 to 800. The rail has to be sized first, since
    // lower is measured against its new rectangle.
    fill->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fill->SetPivot({0.5f, 0.5f});
    fill->SetSizeDelta({fill->SizeDelta().x, -lower});
    fill->SetAnchoredPosition({fill->AnchoredPosition().x, lower * 0.5f});
}

void UIBattlePassGlobalProgressbar::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassGlobalProgressbar>(registry, "UIBattlePassGlobalProgressbar")
        .Field("scrollLayout", &UIBattlePassGlobalProgressbar::_scrollLayout)
        .Field("progressRail", &UIBattlePassGlobalProgressbar::_progressRail)
        .Field("levelMarkers", &UIBattlePassGlobalProgressbar::_levelMarkers);
}

// The snapshot is kept because later scroller events bring no data and must lay out from the last
// one.
void UIBattlePassGlobalProgressbar::SetContent(const BattlePassScreenSnapshotPtr& snapshot) {
    _snapshot = snapshot;
    Layout();
}

void UIBattlePassGlobalProgressbar::OnEnable() {
    UIBattlePassScrollLayout* layout = _scrollLayout.Get();
    platform::Event<>* changed = layout != nullptr ? layout->ScrollerValueChanged() : nullptr;
    if (changed == nullptr || _listening) {
        return;
    }
    _listening = true;
    _scrollerChanged = changed->Subscribe([this] { Layout(); });
}

void UIBattlePassGlobalProgressbar::OnDisable() {
    // Only an enable that really subscribed has something to undo. The handler captures this, so
    // it is removed here; if the scroll layout is already gone, only the flag is cleared.
    if (!_listening) {
        return;
    }
    _listening = false;
    UIBattlePassScrollLayout* layout = _scrollLayout.Get();
    if (platform::Event<>* changed = layout != nullptr ? layout->ScrollerValueChanged() : nullptr) {
        changed->Unsubscribe(_scrollerChanged);
    }
}

void UIBattlePassGlobalProgressbar::Layout() {
    const UIBattlePassScrollLayout* layout = _scrollLayout.Get();
    // Scroller events can arrive before the first SetContent, and there is nothing to lay out
    // then.
    if (_snapshot == nullptr || layout == nullptr) {
        return;
    }
    if (UIBattlePassProgressRail* rail = _progressRail.Get()) {
        rail->SetContent(*_snapshot, *layout);
    }
    if (UIBattlePassLevelMarkers* markers = _levelMarkers.Get()) {
        markers->SetContent(*_snapshot, *layout);
    }
}

}  // namespace brevok::BattlePass
