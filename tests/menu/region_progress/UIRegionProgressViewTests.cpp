// The region bar's scene side with the shipped templates: markers laid out across the bar, the
// pulse, the cross-fade to the next region's bar cut short, a view that is disabled and enabled
// again, and the shipped look covering every difficulty the campaign uses.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "RegionProgressTestSupport.h"
#include "app/balance/EngineSheetLogger.h"
#include "battle/campaign/CampaignCsvSheetParsingProcessor.h"
#include "battle/campaign/CampaignSheetContainer.h"
#include "battle/campaign/CampaignSheetTesting.h"
#include "battle/levels/LevelsStagesRewardsConfig.h"
#include "menu/region_progress/RegionProgressDataFactory.h"
#include "menu/region_progress/RegionProgressVisualConfig.h"
#include "menu/region_progress/UIRegionProgressBarEntity.h"
#include "menu/region_progress/UIRegionProgressLevelEntity.h"
#include "menu/region_progress/UIRegionProgressView.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/store/NumberCulture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace region_progress_tests {
namespace {

using brevok::RegionProgress::UIRegionProgressBarEntity;
using brevok::RegionProgress::UIRegionProgressLevelEntity;
using brevok::RegionProgress::UIRegionProgressView;

// The template holds only a sized root and the view component. The bar is not part of it: the view
// adds bars as children, which is what LiveBars counts.
constexpr const char* ViewPart = R"({
  "name": "region_progress",
  "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [800, 120]}},
    {"type": "UIRegionProgressView"}
  ]
})";

// A marker's x is index / (count - 1) * width - width / 2. For width 400 and five markers, index 1
// gives 100 - 200 = -100. One marker has no gap to divide by and goes to 0, whatever the width.
TEST(UIRegionProgressBarEntityTest, MarkersSpreadFromEdgeToEdgeAndALoneOneSitsInTheMiddle) {
    struct Case {
        float width;
        int count;
        std::vector<float> xs;
    };
    const Case cases[] = {{400.0f, 5, {-200.0f, -100.0f, 0.0f, 100.0f, 200.0f}},
                          {400.0f, 2, {-200.0f, 200.0f}},
                          {400.0f, 1, {0.0f}},
                          {0.0f, 1, {0.0f}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.width << " " << test.count);
        for (int i = 0; i < test.count; ++i) {
            const float x = UIRegionProgressBarEntity::LevelPositionX(test.width, test.count, i);
            EXPECT_FALSE(std::isnan(x));
            EXPECT_FLOAT_EQ(x, test.xs[static_cast<std::size_t>(i)]);
        }
    }
}

class UIRegionProgressViewTest : public RegionProgressFixture {
protected:
    // The bar on for level, remembered level, and one real view in the menu's canvas.
    UIRegionProgressView& StartWithView(int level) {
        // The remembered and the real level are made equal before the container starts, so there
        // is no gain between them for the bar to animate.
        Remember(level);
        SetLevel(level);
        Build();
        Start();
        auto source = platform::Template::Parse(ViewPart, "test/region_progress");
        platform::Templates templates(_registry);
        // The callback injects each component from the container, so Build must have run before
        // the template is instantiated.
        _viewObject = templates.Instantiate(
            *source, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        // The tests read CurrentProgressBar as soon as this returns, so the frames in which the
        // view draws its first bar have to pass here.
        Frame(2);
        return *_viewObject->GetComponent<UIRegionProgressView>();
    }
    // Looks at direct children only and skips null and destroyed ones, so a bar already dropped is
    // not counted even if it is still listed.
    [[nodiscard]] int LiveBars() const {
        int bars = 0;
        for (int i = 0; i < _viewObject->ChildCount(); ++i) {
            platform::GameObject* child = _viewObject->GetChild(i);
            if (child != nullptr && !child->IsDestroyed() && child->GetComponent<UIRegionProgressBarEntity>() != nullptr) {
                ++bars;
            }
        }
        return bars;
    }

    // Not owned here, and null until StartWithView has run.
    platform::GameObject* _viewObject = nullptr;
};

TEST_F(UIRegionProgressViewTest, TheBarDrawsOneNumberedMarkerPerStageOverTheFill) {
    UIRegionProgressView& view = StartWithView(13);

    UIRegionProgressBarEntity* bar = view.CurrentProgressBar();

    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->LevelEntities().size(), 10u);
    // Level 13 is index 2 in level_b, which starts at 11 and has ten stages, so the fill is 2 / 9.
    EXPECT_FLOAT_EQ(bar->Progress(), 2.0f / 9.0f);
    // The width is read from the laid-out marker container, not taken from the 800 of the root,
    // since the bar's template decides how much of it the markers get.
    const float width = platform::RectTransform::Of(*_viewObject->GetChild(0)->Find("container/levels")).Size().x;
    // With a width of zero every expected position below would be zero too, and markers piled on
    // one spot would pass.
    ASSERT_GT(width, 0.0f);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        UIRegionProgressLevelEntity* marker = bar->LevelEntities()[i].Get();
        ASSERT_NE(marker, nullptr);
        const glm::vec2 at = platform::RectTransform::Of(marker->GetGameObject()).AnchoredPosition();
        // The first marker lands at -width / 2 and the last, at 9 / 9, at +width / 2.
        EXPECT_NEAR(at.x, static_cast<float>(i) / 9.0f * width - width / 2.0f, 1e-3);
        EXPECT_EQ(marker->IsCompletedShown(), i < 2);
        EXPECT_EQ(marker->IsCurrentShown(), i == 2);
        // The label under "completed" is read for each marker, including those whose completed
        // look is hidden, so the number has to be set in every state.
        const auto* label = marker->GetGameObject().Find("container/completed/label")->GetComponent<platform::Text>();
        EXPECT_EQ(label->DisplayedText(), std::to_string(11 + i));
        // Every third stage of the test campaign is HARD, drawn with the larger HARD marker.
        EXPECT_EQ(platform::RectTransform::Of(marker->GetGameObject()).SizeDelta().x, i % 3 == 2 ? 118.0f : 108.0f);
    }
}

TEST_F(UIRegionProgressViewTest, APulseFlipsTheStateAtItsPeakAndEndsAtTheStartScale) {
    UIRegionProgressView& view = StartWithView(13);
    UIRegionProgressLevelEntity& marker = *view.CurrentProgressBar()->LevelEntities()[2].Get();
    platform::GameObject& container = *marker.GetGameObject().Find("container");

    (void)view.PlayLevelCompletedAsync(2, 0.6f, {});
    // The pulse takes 0.6 seconds and peaks about halfway. This stops at 0.28, just short of the
    // peak, where the scale is already large but the state must not have flipped.
    Seconds(0.28);
    const bool completedEarly = marker.IsCompletedShown();
    const float peakScale = container.GetTransform().LocalScale().x;
    // Now at 0.33 seconds, just past the peak, so the flip has to fall between the two samples.
    Seconds(0.05);
    const bool completedAtPeak = marker.IsCompletedShown();
    // Brings the total to 0.68 seconds, beyond the end of the pulse, so the scale must be back at
    // 1.
    Seconds(0.35);

    EXPECT_FALSE(completedEarly);
    EXPECT_GT(peakScale, 1.2f);
    EXPECT_TRUE(completedAtPeak);
    EXPECT_FALSE(marker.IsCurrentShown());
    EXPECT_NEAR(container.GetTransform().LocalScale().x, 1.0f, 1e-3);
}

TEST_F(UIRegionProgressViewTest, ASwapCutShortKeepsTheOldBarWhereItsFadeStoppedAndDropsTheNewOne) {
    // Level 20 is the last stage of level_b and 21 the first of level_c, so the next data belongs
    // to another region.
    UIRegionProgressView& view = StartWithView(20);
    UIRegionProgressBarEntity* old = view.CurrentProgressBar();
    platform::CancellationTokenSource cancel;
    auto next = Resolve<brevok::RegionProgress::RegionProgressDataFactory>().Create(21, false);

    auto swap = view.PlayProgressBarChangeAsync(next, 0.6f, cancel.Token());
    // Half of the 0.6 second fade. Both bars exist at this point, the old one fading out under the
    // new one.
    Seconds(0.3);
    EXPECT_EQ(LiveBars(), 2);
    cancel.Cancel();
    // Gives the cancelled swap time to stop and the new bar time to be destroyed before anything
    // is sampled.
    Frame(2);
    const float stoppedAt = old->Opacity();
    // Long enough for an uncancelled fade to have finished, so an opacity equal to stoppedAt
    // proves that nothing kept running.
    Seconds(0.5);

    EXPECT_TRUE(swap.IsCanceled());
    EXPECT_EQ(view.CurrentProgressBar(), old);
    // The two bounds rule out a bar that jumped to fully hidden or back to fully shown on cancel.
    EXPECT_GT(stoppedAt, 0.05f);
    EXPECT_LT(stoppedAt, 0.95f);
    EXPECT_FLOAT_EQ(old->Opacity(), stoppedAt);
    EXPECT_EQ(LiveBars(), 1);
}

TEST_F(UIRegionProgressViewTest, AFinishedSwapLeavesOnlyTheNewBarFullyShown) {
    UIRegionProgressView& view = StartWithView(20);
    auto next = Resolve<brevok::RegionProgress::RegionProgressDataFactory>().Create(21, false);

    auto swap = view.PlayProgressBarChangeAsync(next, 0.6f, {});
    // Runs past the 0.6 seconds, leaving frames for the old bar to be removed after the fade.
    Seconds(0.8);

    EXPECT_TRUE(swap.IsCompleted());
    ASSERT_NE(view.CurrentProgressBar(), nullptr);
    // level_c has five stages against ten in level_b, so the count alone shows which bar is left.
    EXPECT_EQ(view.CurrentProgressBar()->LevelEntities().size(), 5u);
    EXPECT_FLOAT_EQ(view.CurrentProgressBar()->Opacity(), 1.0f);
    EXPECT_EQ(LiveBars(), 1);
}

TEST_F(UIRegionProgressViewTest, DisablingAViewDestroysItsBarAndEnablingItDrawsAFreshOne) {
    UIRegionProgressView& view = StartWithView(13);
    // A Ref turns empty when its object is destroyed, which a raw pointer could not show.
    platform::Ref<UIRegionProgressBarEntity> first(view.CurrentProgressBar());
    auto& registry = Resolve<brevok::RegionProgress::UIRegionProgressViewsContainer>();

    _viewObject->SetActive(false);
    Frame();
    // Sampled before the view is enabled again, together with the registry size, so that both
    // describe the disabled state.
    const bool firstGone = !first;
    const std::size_t registeredWhileDisabled = registry.ActiveViews().size();
    _viewObject->SetActive(true);
    Frame();

    EXPECT_TRUE(firstGone);
    EXPECT_EQ(registeredWhileDisabled, 0u);
    EXPECT_EQ(registry.ActiveViews().size(), 1u);
    // The new bar is checked for presence and count, not by comparing addresses, because a fresh
    // object may reuse the memory of the old one.
    ASSERT_NE(view.CurrentProgressBar(), nullptr);
    EXPECT_EQ(LiveBars(), 1);
}

// Every difficulty a shipped stage carries, in the level catalogue or the campaign sheet, has a
// marker template in the shipped look, and each template makes a marker.
TEST_F(UIRegionProgressViewTest, TheShippedLookHasAMarkerForEveryDifficultyTheCampaignUses) {
    auto document = _assets.Load("configs/levels");
    ASSERT_NE(document, nullptr);
    brevok::Gameplays::LevelsContainer levels;
    brevok::Gameplays::LevelsConfigs funnels;
    // Levels and funnels are two readings of the same document, and the campaign processor below
    // needs both.
    levels.Load(document->Json(), "configs/levels");
    funnels.Load(document->Json(), "configs/levels");
    Quenby::BalanceSheets::EngineSheetLogger logger;
    brevok::Gameplays::LevelsStagesRewardsConfig rewards;
    auto sheet = std::make_unique<brevok::Gameplays::CampaignSheetContainer>(logger);
    sheet->Fill(_assets.Root() / "balance" / "campaign", platform::NumberCulture::Invariant());
    brevok::Gameplays::CampaignCsvSheetParsingProcessor processor(funnels, levels, rewards);
    // The sheet has to be processed before the difficulties are gathered, or the stages it brings
    // would be left out of the set.
    ASSERT_EQ(campaign_testing::Process(processor, *sheet), campaign_testing::Outcome::True);
    std::set<EStageDifficulty> used;
    for (const auto& level : levels.Levels()) {
        // A stage may appear in only one of the two lists, so both the linear and the looped one
        // are searched.
        for (bool linear : {true, false}) {
            for (const auto& stage : level.GetStageConfigs(linear)) {
                used.insert(stage.StageDifficulty());
            }
        }
    }
    auto visual = _assets.Load(brevok::RegionProgress::RegionProgressConfigsAssetInstaller::VisualConfigKey);
    ASSERT_NE(visual, nullptr);
    const auto look = brevok::RegionProgress::RegionProgressVisualConfig::Load(visual->Json(), "visual");

    // An empty set would skip the loop below and let the test pass without checking any template.
    ASSERT_FALSE(used.empty());
    for (EStageDifficulty difficulty : used) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        const auto key = look.FindLevelTemplate(difficulty);
        // Fatal, because the key is dereferenced on the next line.
        ASSERT_TRUE(key.has_value());
        platform::GameObject* made = _ui.Instantiate(*key, _canvas.GetGameObject());
        ASSERT_NE(made, nullptr);
        // Finding a template key is not enough: the object made from it must carry the marker
        // component on its root.
        EXPECT_NE(made->GetComponent<UIRegionProgressLevelEntity>(), nullptr);
    }
}

}  // namespace
}  // namespace region_progress_tests
