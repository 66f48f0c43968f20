// The skin-fragments reward card: its progress block's values and count-up, and the card set up
// from a reward granted a moment ago (the fragments before it, never below none).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "skins/inventory/rewards/SkinFragmentRewardContextFactory.h"
#include "skins/inventory/rewards/UISkinFragmentsProgressBlock.h"
#include "skins/inventory/rewards/UISkinFragmentsRewardEntity.h"
#include "skins/inventory/ui/InventoryUiFixture.h"
#include "skins/inventory/ui/UIInventoryItem.h"
#include "skins/skin_system/FragmentsController.h"
#include "support/LogCapture.h"

namespace brevok::Inventory {
namespace {

// Loads the reward card from its template and tests it at two levels: the progress block alone
// with chosen numbers, and the whole card set up from a reward over the scout's real fragment
// count. Texts and active flags are read back by node path, so the tests depend on the template's
// node names as well as on the code.
class UISkinFragmentsRewardEntityTest : public inventory_ui_testing::InventoryUiFixture {
protected:
    void SetUp() override {
        _root = &Make("ui/inventory/fragment_reward_card");
        _card = _root->GetComponent<UISkinFragmentsRewardEntity>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use _card
        // without checking it.
        ASSERT_NE(_card, nullptr);
        _block = _root->Find("progress")->GetComponent<UISkinFragmentsProgressBlock>();
    }
    std::string TextOf(const char* path) {
        // The path starts at the card's root and must end at a node that carries a Text.
        return _root->Find(path)->GetComponent<platform::Text>()->DisplayedText();
    }
    void Give(const char* skin, int amount) {
        // ASSERT_TRUE leaves only this helper on failure; the calling test is marked failed but
        // carries on.
        ASSERT_TRUE(
            _rig.Get<Skins::FragmentsController>().TryEarnFor(_rig.Skin(skin), amount, "test", 0, ""));
    }

    platform::GameObject* _root = nullptr;
    UISkinFragmentsRewardEntity* _card = nullptr;
    UISkinFragmentsProgressBlock* _block = nullptr;
};

TEST_F(UISkinFragmentsRewardEntityTest, TheBlockShowsTheIncomeAndCountsTheProgressUpOneFragmentAStep) {
    // The income comes before the current count here, while ShowProfitRoutine below takes the
    // current count first. The counter shows 8/10, without the income, yet the bar is already full
    // because 8 + 3 = 11 covers 10.
    _block->SetValues(1, 3, 8, 10);
    EXPECT_EQ(TextOf("progress/points"), "+3");
    EXPECT_EQ(TextOf("progress/bar/counter"), "8/10");
    EXPECT_TRUE(_block->IsFull());
    EXPECT_TRUE(_root->Find("progress/bar/full")->ActiveSelf());
    EXPECT_FALSE(_root->Find("progress/bar/fill")->ActiveSelf());

    // Starts from the text already shown and records only changes, so the list holds each distinct
    // step once, however many frames it lasts.
    std::vector<std::string> counted{TextOf("progress/bar/counter")};
    _block->ShowProfitRoutine(8, 3, 10, 0.1f, 0.3f, 1.0f);
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        if (TextOf("progress/bar/counter") != counted.back()) {
            counted.push_back(TextOf("progress/bar/counter"));
        }
    }
    // The count goes on past the need to 11/10: the counter is not capped when the bar is full.
    EXPECT_EQ(counted, (std::vector<std::string>{"8/10", "9/10", "10/10", "11/10"}));
}

TEST_F(UISkinFragmentsRewardEntityTest, TheBarIsFullOnlyWhenTheIncomeCoversTheNeed) {
    struct Case {
        int current;
        int income;
        int needed;
        bool full;
    };
    // The boundary counts as full: 7 + 3 = 10 meets a need of 10, while 5 + 3 = 8 does not. A need
    // of 0 is full even with no fragments and no income.
    for (const Case c : {Case{8, 3, 10, true}, Case{7, 3, 10, true}, Case{5, 3, 10, false},
                         Case{0, 1, 2, false}, Case{0, 0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.current) + "+" + std::to_string(c.income) + "/" +
                     std::to_string(c.needed));
        _block->SetValues(1, c.income, c.current, c.needed);
        EXPECT_EQ(_block->IsFull(), c.full);
        EXPECT_EQ(_root->Find("progress/bar/full")->ActiveSelf(), c.full);
    }
}

TEST_F(UISkinFragmentsRewardEntityTest, AGrantedRewardShowsTheSkinWithItsFragmentsBeforeTheReward) {
    struct Case {
        int held;
        int reward;
        int before;
    };
    // The second reward is more than the skin holds, as when some were spent since.
    for (const Case c : {Case{4, 3, 1}, Case{2, 3, 0}}) {
        SCOPED_TRACE(c.held);
        // Cases share one rig, so the count is read afresh and then topped up or spent down to the
        // wanted number. Going from 4 held to 2, for example, spends 2.
        const int owned = _rig.Get<Skins::FragmentsController>().GetFragmentsAmountFor("scout");
        if (owned < c.held) {
            Give("scout", c.held - owned);
        } else if (owned > c.held) {
            ASSERT_TRUE(_rig.Get<Skins::FragmentsController>().TrySpendFor(_rig.Skin("scout"), owned - c.held,
                                                                           "test", ""));
        }

        _card->SetupReward({project::Rewards::ERewardType::SKIN_FRAGMENTS, "scout", c.reward, nullptr});

        // Held minus reward, floored at zero: 4 - 3 gives 1, and 2 - 3 gives 0 instead of -1. The
        // income still shows the full reward of 3 in both cases.
        EXPECT_EQ(_card->SkinFragmentsData().CurrentFragmentsAmount, c.before);
        EXPECT_EQ(_card->SkinFragmentsData().IncomeFragmentsAmount, c.reward);
        EXPECT_EQ(TextOf("progress/points"), "+" + std::to_string(c.reward));
        EXPECT_EQ(TextOf("progress/bar/counter"),
                  std::to_string(c.before) + "/" +
                      std::to_string(_card->SkinFragmentsData().FragmentsUpgradeAmount));
        // Compares addresses: the card must refer to the rig's own skin object, not to a copy.
        EXPECT_EQ(_root->Find("card")->GetComponent<UIInventoryItem>()->SkinData().Skin, &_rig.Skin("scout"));
    }
}

TEST_F(UISkinFragmentsRewardEntityTest, AnUnknownSkinBuildsNoContext) {
    // Has to exist before the call below, so that the error logged there is captured.
    testing_support::LogCapture log;
    SkinFragmentsRewardContext context;
    EXPECT_FALSE(_rig.Get<SkinFragmentRewardContextFactory>().TryCreatePostRewardSkinFragmentsRewardContext(
        "nobody", 2, context));
    EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
}  // namespace brevok::Inventory
