/*
 * Tests the stage that turns duplicate cards into star badges and then flies the badges into the
 * stars store button. PrepareDuplicatesAsync makes the badges and leaves them on the stage, and
 * PlayPreparedStarsFlyAsync takes them from there, so the finale depends on what the preparation
 * left. Most timing is read from the sounds heard when a card has shrunk and when a badge arrives,
 * counted from the latest Mark. Other tests stop the stage at chosen moments or measure
 * allocations, and their times follow from the same schedule.
 */
#include "albums/pack_opening/duplicates/UIConvertDuplicatesPlayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/pack_opening/duplicates/UIDuplicateStarItem.h"
#include "albums/pack_opening/duplicates/UIDuplicateStarsFlyPlayer.h"
#include "albums/pack_opening/support/PackOpeningStagesRig.h"
#include "albums/ui/anim/UIAlbumParticleEffect.h"
#include "albums/ui/screen/UIOpenStarsStoreWidget.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "support/AllocationCounter.h"

namespace pack_opening_testing {
namespace {

using PackOpening::UIConvertDuplicatesPlayer;
using PackOpening::UIDuplicateStarItem;
using PackOpening::UIDuplicateStarsFlyPlayer;

// These two sounds serve as time stamps: the first is heard when a card has finished shrinking,
// the second when a badge reaches the button.
constexpr const char* TurnToStars = "album_turn_to_stars";
constexpr const char* StarsToVault = "album_stars_to_vault";

class UIConvertDuplicatesPlayerTest : public PackOpeningStagesRig {
protected:
    // The screen comes before the stage. stage is a plain pointer that a test may point at a newer
    // stage.
    void SetUp() override {
        BuildScreen(albums_ui_testing::MakeAlbum(4, 3));
        stage = &MakeDuplicatesStage();
    }

    [[nodiscard]] platform::View& StageView() const {
        return *stage->GetGameObject().Find("container")->GetComponent<platform::View>();
    }
    // Hiding may take time, so a view still on its way out counts as well as one already hidden.
    [[nodiscard]] bool StageGoingOrGone() const { return StageView().IsHiding() || StageView().IsHidden(); }
    // A view can report that it is showing while an inactive parent keeps it off the screen, so
    // both are checked.
    [[nodiscard]] bool StageShowing() const {
        return StageView().IsShowing() && StageView().GetGameObject().ActiveInHierarchy();
    }
    [[nodiscard]] UIDuplicateStarsFlyPlayer& Fly() const {
        return *stage->GetGameObject().GetComponent<UIDuplicateStarsFlyPlayer>();
    }
    // The badges still on the stage.
    [[nodiscard]] std::vector<UIDuplicateStarItem*> Badges() const {
        return stage->GetGameObject()
            .Find("container/stars")
            ->GetComponentsInChildren<UIDuplicateStarItem>(true);
    }
    [[nodiscard]] static std::string AmountOf(const UIDuplicateStarItem& badge) {
        return badge.GetGameObject().Find("amount")->GetComponent<platform::Text>()->DisplayedText();
    }
    // Duplicates paying each of stars, side by side across the screen.
    void MakeDuplicates(const std::vector<int>& stars) {
        // Cards stand 220 apart from x = -330, so four of them are at -330, -110, 110 and 330. The
        // distinct places let a test tell which card a badge belongs to.
        for (std::size_t i = 0; i < stars.size(); ++i) {
            MakeCard(static_cast<int>(i % 4), static_cast<int>(i / 4),
                     {-330.0f + 220.0f * static_cast<float>(i), -300.0f}, true, stars[i]);
        }
    }
    // Mark comes first, so that the times of the preparation count from this call. Finale does the
    // same for its own times.
    platform::Task<void> Prepare(platform::CancellationToken token = {}) {
        Mark();
        return stage->PrepareDuplicatesAsync(cards, token);
    }
    platform::Task<void> Finale(platform::CancellationToken token = {}) {
        Mark();
        return stage->PlayPreparedStarsFlyAsync(*starsButton, token);
    }

    UIConvertDuplicatesPlayer* stage = nullptr;
};

// A duplicate worth 0 stars is included: it still gets a badge, reading "+0".
TEST_F(UIConvertDuplicatesPlayerTest, EachDuplicateTurnsIntoABadgeOfItsStarsWhereItShrankAway) {
    MakeDuplicates({5, 10, 25, 0});

    platform::Task<void> prepare = Prepare();
    std::vector<double> hidden(cards.size(), -1.0);
    // The condition doubles as a sampler: it is evaluated as time advances and notes when each
    // card is first seen inactive. The -1 keeps later frames from overwriting that time.
    const double prepared = RunUntil([&] {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (hidden[i] < 0.0 && !cards[i]->GetGameObject().ActiveSelf()) {
                hidden[i] = Now();
            }
        }
        return prepare.IsCompleted();
    });

    ASSERT_TRUE(prepare.IsCompleted());
    const auto& badges = Fly().PreparedStars();
    ASSERT_EQ(badges.size(), 4u);
    const char* amounts[] = {"+5", "+10", "+25", "+0"};
    // The cards start one after another and shrink equally long, so the sounds come in card order
    // and entry i belongs to card i.
    const std::vector<double> shrunk = HeardAt(TurnToStars);
    ASSERT_EQ(shrunk.size(), 4u);
    for (std::size_t i = 0; i < badges.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(badges[i].Get(), nullptr);
        EXPECT_EQ(AmountOf(*badges[i]), amounts[i]);
        const glm::vec2 at = badges[i]->GetTransform().Position();
        EXPECT_NEAR(at.x, cards[i]->WorldPosition().x, 0.5f);
        EXPECT_NEAR(at.y, cards[i]->WorldPosition().y, 0.5f);
        EXPECT_NEAR(badges[i]->GetTransform().LocalScale().x, 1.0f, 1e-3f);
        // Card i starts after i * 0.03 s: shrunk after 0.09 + 0.12 s, badge up after 0.2 + 0.12 + 0.08 s.
        const double start = 0.03 * static_cast<double>(i);
        EXPECT_NEAR(shrunk[i], start + 0.21, 0.008);
        EXPECT_NEAR(hidden[i], start + 0.4, 0.008) << "the card is hidden once its badge is up";
    }
    // The preparation ends with its last card: card 3 starts at 0.09 s and needs 0.4 s, which
    // gives 0.49 s.
    EXPECT_NEAR(prepared, 0.03 * 3 + 0.4, 0.008);
    EXPECT_TRUE(StageView().IsVisible() || StageView().IsShowing());
    EXPECT_TRUE(stage->HasPlaySource()) << "the play source carries on into the finale";
}

TEST_F(UIConvertDuplicatesPlayerTest, TheFinaleFliesTheBadgesAStepApartIntoTheStarsStoreButton) {
    MakeDuplicates({5, 10, 25});
    platform::Task<void> prepare = Prepare();
    RunUntil([&] { return prepare.IsCompleted(); });
    // Taken before the finale starts, as the point the badges must end at.
    const glm::vec2 target = starsButton->FXTargetPoint()->GetTransform().Position();
    std::vector<glm::vec2> lastSeen(3, glm::vec2(0.0f));
    const std::vector<UIDuplicateStarItem*> flying = Badges();
    ASSERT_EQ(flying.size(), 3u);
    // Badges are destroyed during the finale, which would leave the raw pointers in flying
    // dangling. A Ref returns null from Get once its badge is gone.
    std::vector<platform::Ref<UIDuplicateStarItem>> watched(flying.begin(), flying.end());

    platform::Task<void> finale = Finale();
    // Keeps noting each badge's position while it lives, so lastSeen ends up with the last place
    // seen before it was destroyed.
    RunUntil([&] {
        for (std::size_t i = 0; i < watched.size(); ++i) {
            if (UIDuplicateStarItem* badge = watched[i].Get()) {
                lastSeen[i] = badge->GetTransform().Position();
            }
        }
        return finale.IsCompleted();
    });
    // One more frame lets the last badge's destruction take effect before the checks.
    Run(Dt);

    ASSERT_TRUE(finale.IsCompleted());
    // With 0.04 + 0.329 + 0.08 = 0.449 s for each badge and starts 0.03 s apart, the three
    // arrivals fall at 0.449, 0.479 and 0.509 s.
    const std::vector<double> arrived = HeardAt(StarsToVault);
    ASSERT_EQ(arrived.size(), 3u);
    for (std::size_t i = 0; i < arrived.size(); ++i) {
        SCOPED_TRACE(i);
        // Badge i after i * 0.03 s: a 0.04 s wait, then it vanishes from 0.329 s of its 0.35 s flight for
        // 0.08 s.
        EXPECT_NEAR(arrived[i], 0.03 * static_cast<double>(i) + 0.449, 0.008);
        EXPECT_NEAR(lastSeen[i].x, target.x, 0.5f);
        EXPECT_NEAR(lastSeen[i].y, target.y, 0.5f);
        EXPECT_FALSE(watched[i].IsAlive()) << "a badge is destroyed on arrival";
    }
    auto* fx = starsButton->GetGameObject().Find("fx")->GetComponent<Albums::UI::UIAlbumParticleEffect>();
    EXPECT_TRUE(fx->IsPlaying()) << "the button gives its feedback as badges arrive";
    EXPECT_TRUE(Fly().PreparedStars().empty());
    EXPECT_TRUE(StageGoingOrGone());
    EXPECT_FALSE(stage->HasPlaySource());
}

// With no cards both tasks are complete as soon as they are called, without a frame being run. The
// stage still goes through showing and hiding, and the play source is released.
TEST_F(UIConvertDuplicatesPlayerTest, NoDuplicatesShowTheStageAndTheFinaleHidesItAtOnce) {
    platform::Task<void> prepare = Prepare();

    EXPECT_TRUE(prepare.IsCompleted());
    EXPECT_TRUE(StageShowing()) << "the stage shows though it was hidden before it woke";
    EXPECT_TRUE(Fly().PreparedStars().empty());

    platform::Task<void> finale = Finale();

    EXPECT_TRUE(finale.IsCompleted());
    EXPECT_TRUE(StageGoingOrGone());
    EXPECT_FALSE(stage->HasPlaySource());
}

// Stops the preparation or the finale through the token or InstantHide. Each way, the tasks must
// complete without an error, no badge may remain, and the stage must be hidden with its play
// source released. The field at counts from the start of the phase being stopped. The 0.465 s case
// lies between the first arrival at 0.449 s and the second at 0.479 s, hence its one arrival; at
// 0.42 s the first badge is up and the second is still growing.
TEST_F(UIConvertDuplicatesPlayerTest, StoppingEndsQuietlyWithTheBadgesGoneAndTheStageHidden) {
    enum class Stop { Token, InstantHide };
    struct Case {
        const char* name;
        bool inFinale;
        double at;
        Stop stop;
        std::size_t arrivedBefore;
    } const cases[] = {
        {"token before any badge", false, 0.1, Stop::Token, 0},
        {"token with badges up and on their way", false, 0.42, Stop::Token, 0},
        {"instant hide in the preparation", false, 0.3, Stop::InstantHide, 0},
        {"token in the finale", true, 0.2, Stop::Token, 0},
        {"token between arrivals", true, 0.465, Stop::Token, 1},
        {"instant hide in the finale", true, 0.2, Stop::InstantHide, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own stage and cards. The previous cards were destroyed with their
        // stage, so the list must not carry them over.
        cards.clear();
        stage = &MakeDuplicatesStage();
        MakeDuplicates({5, 10, 25});
        platform::CancellationTokenSource source;
        platform::Task<void> prepare = Prepare(source.Token());
        if (c.inFinale) {
            RunUntil([&] { return prepare.IsCompleted(); });
        } else {
            Run(c.at);
        }
        // Filled now when the case stops the finale, or after the stop when it stops the
        // preparation, so the checks at the end cover both.
        platform::Task<void> finale;
        if (c.inFinale) {
            finale = Finale(source.Token());
            Run(c.at);
        }

        if (c.stop == Stop::Token) {
            source.Cancel();
        } else {
            stage->InstantHide();
        }
        // Gives the stop a few frames to work through before the preparation is checked.
        Run(0.05);

        EXPECT_TRUE(prepare.IsCompleted()) << "a stop is not an error";
        if (!c.inFinale) {
            // The finale after a stopped preparation flies nothing and hides the stage.
            finale = Finale();
            Run(Dt);
        }
        // Longer than a whole finale of three badges (0.509 s), so a badge that had flown on after
        // the stop would have been heard by now.
        Run(0.6);
        EXPECT_TRUE(finale.IsCompleted());
        EXPECT_EQ(HeardAt(StarsToVault).size(), c.arrivedBefore);
        EXPECT_TRUE(Badges().empty());
        EXPECT_TRUE(Fly().PreparedStars().empty());
        EXPECT_TRUE(StageGoingOrGone());
        EXPECT_FALSE(stage->HasPlaySource());
        // The cards went under the stage and go with it.
        platform::DestroyImmediate(stage->GetGameObject());
    }
}

// Measures two windows in which the animations are already running and nothing starts or ends,
// since creating badges or finishing a card may allocate.
TEST_F(UIConvertDuplicatesPlayerTest, ShrinkingCardsAndFlyingBadgesDoNotAllocateOnceStarted) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need the sanitizer build";
    }
    MakeDuplicates({5, 10, 25});
    platform::Task<void> prepare = Prepare();
    // Every shrink has begun at 0.06 s and has swollen at 0.15 s; the first ends at 0.21 s, and the
    // first badge starts its pop-up at 0.2 s.
    Run(0.08);
    // The window runs from 0.08 to 0.19 s: after the last card's start at 0.06 s and before the
    // first badge appears at 0.2 s. It includes the change from swelling to shrinking for all
    // three cards.
    const std::size_t shrinking = testing_support::CountAllocations([&] { Run(0.11); });
    EXPECT_TRUE(HeardAt(TurnToStars).empty()) << "the window must end before the first shrink does";
    RunUntil([&] { return prepare.IsCompleted(); });

    platform::Task<void> finale = Finale();
    // The last badge takes off at 2 * 0.03 + 0.04 s; the first arrives at 0.449 s.
    Run(0.13);
    // Covers 0.13 to 0.41 s, when all three badges are in the air: the last took off at 0.1 s and
    // the first arrives at 0.449 s.
    const std::size_t flying = testing_support::CountAllocations([&] { Run(0.28); });
    EXPECT_TRUE(HeardAt(StarsToVault).empty()) << "the window must end before the first arrival";

    EXPECT_EQ(shrinking, 0u);
    EXPECT_EQ(flying, 0u);
    // Lets the finale finish, so the test does not end with badges still in flight.
    RunUntil([&] { return finale.IsCompleted(); });
}

}  // namespace
}  // namespace pack_opening_testing
