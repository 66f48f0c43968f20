// The collect effect pays a quest's trophy points: one per landing particle while points remain,
// whatever is left when the effect ends, then the quest; a cleared effect pays nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "quests/game/support/QuestsPopupFixture.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/panel/QuestItemSpawner.h"
#include "quests/library/panel/UIQuestFXCurrencySpawner.h"
#include "quests/library/panel/UIQuestFXEntity.h"
#include "quests/library/panel/UIQuestItem.h"

namespace quests_tests {
namespace {

using Dravik::Quests::UIQuestFXCurrencySpawner;
using Dravik::Quests::UIQuestFXEntity;

// The smallest panel the spawner can work with: one child to hold the effects and another, 400
// units up, as the target of the flight. The effect itself comes from the shipped template.
constexpr std::string_view PanelTemplate = R"({"name": "panel", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [900, 900]}},
    {"type": "UIQuestFXCurrencySpawner", "fields": {"panelTransform": "fx", "targetTransform": "target",
                                                    "fxTemplate": "ui/quests/collect_fx"}}],
  "children": [{"name": "fx", "components": [{"type": "RectTransform"}]},
               {"name": "target", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 400]}}]}]})";

class UIQuestFXCurrencySpawnerTest : public QuestsPopupFixture {
protected:
    void SetUp() override {
        Start({DailyCollection("daily_quest", {PanelQuest("worth_12", 1, 12), PanelQuest("worth_0", 1, 0)})},
              {Road("daily_quest", {100})});
        _panel = &Make(PanelTemplate);
        _spawner = _panel->GetComponent<UIQuestFXCurrencySpawner>();
        _item = _container.Resolve<Dravik::Quests::QuestItemSpawner>().Spawn("ui/quests/quest_item", *_panel);
        // Payments and finished quests are only recorded from the spawner's events. No test here
        // completes or collects a quest, so the same quest can be spawned for again and again.
        _spawner->CurrencyCollected.Subscribe([this](int amount) { paid.push_back(amount); });
        _spawner->Completed.Subscribe(
            [this](Dravik::Quests::QuestWrapper& quest) { completed.push_back(quest.Id()); });
    }
    // Searches below the fx node for an entity, so no other effect may be running if the result is
    // to be the one just spawned.
    UIQuestFXEntity& Spawn(const std::string& questId) {
        _spawner->SpawnFor(*_item, Quest("daily_quest", questId));
        auto* entity = _panel->Find("fx")->GetComponentInChildren<UIQuestFXEntity>();
        EXPECT_NE(entity, nullptr);
        return *entity;
    }

    platform::GameObject* _panel = nullptr;
    UIQuestFXCurrencySpawner* _spawner = nullptr;
    Dravik::Quests::UIQuestItem* _item = nullptr;
    std::vector<int> paid;
    std::vector<std::string> completed;
};

TEST_F(UIQuestFXCurrencySpawnerTest, PaysAPointPerLandingParticleAndTheRestWhenTheEffectEnds) {
    struct Case {
        const char* quest;
        int landed;
        std::vector<int> paid;
    };
    // With 5 of 12 particles landed, five single points are paid and the end adds the remaining 7.
    // With none landed the end pays all 12 at once, and with 15 landed the last three pay nothing.
    // A quest worth 0 causes no payment event at all, not a payment of 0.
    const Case cases[] = {
        {"worth_12", 12, std::vector<int>(12, 1)},
        {"worth_12", 5, {1, 1, 1, 1, 1, 7}},
        {"worth_12", 0, {12}},
        {"worth_12", 15, std::vector<int>(12, 1)},
        {"worth_0", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quest) + " with " + std::to_string(c.landed) + " landed");
        // The cases share one spawner and its subscriptions, so the records must start empty each
        // time.
        paid.clear();
        completed.clear();
        UIQuestFXEntity& entity = Spawn(c.quest);

        for (int i = 0; i < c.landed; ++i) {
            // The landings are raised by hand and no frame runs, so the effect's own particles
            // cannot add to the count.
            entity.ParticleCompleted.Invoke();
        }
        entity.Completed.Invoke();

        EXPECT_EQ(paid, c.paid);
        // The quest is reported even when nothing was paid, as for the one worth 0.
        EXPECT_EQ(completed, std::vector<std::string>{c.quest});
        EXPECT_EQ(_spawner->RunningEffects(), 0);
    }
}

TEST_F(UIQuestFXCurrencySpawnerTest, ReleasesOneParticlePerPointOverTheEffectAndEndsAfterTheLast) {
    Spawn("worth_12");
    int frames = 0;
    std::vector<int> landedAt;
    // The cap of 300 frames turns an effect that never ends into a failed check instead of an
    // endless loop.
    while (completed.empty() && frames < 300) {
        Frame();
        ++frames;
        // Adds at most one entry per frame, so two points landing in the same frame are logged
        // over two frames. Twelve entries therefore mean that the log had caught up by the frame
        // in which the effect ended.
        if (paid.size() > landedAt.size()) {
            landedAt.push_back(frames);
        }
    }

    // Twelve payments of 1 show that every point came with its own particle and that no remainder
    // was left for the end.
    EXPECT_EQ(paid, std::vector<int>(12, 1));
    ASSERT_EQ(landedAt.size(), 12u);
    EXPECT_LT(landedAt.front(), landedAt.back()) << "spread over the effect's duration";
    EXPECT_EQ(completed, std::vector<std::string>{"worth_12"});
}

TEST_F(UIQuestFXCurrencySpawnerTest, ClearDropsRunningEffectsWithoutPayingThem) {
    Spawn("worth_12");
    Frame(20);
    // Some points may have landed during the first 20 frames, so the count is remembered instead
    // of assumed to be zero.
    const std::size_t paidBefore = paid.size();

    _spawner->Clear();
    // Long enough for leftover particles to show themselves. Neither they nor the clear itself may
    // pay the remainder or report the quest.
    Frame(120);

    EXPECT_EQ(_spawner->RunningEffects(), 0);
    EXPECT_EQ(paid.size(), paidBefore);
    EXPECT_TRUE(completed.empty());
}

}  // namespace
}  // namespace quests_tests
