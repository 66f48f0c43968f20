/*
 * Plays the animations of a pack's reward card on small fixed time steps and checks when they end,
 * which haptics they fire and what state they leave. Play runs a task to its end and returns times
 * relative to its start; tests that look inside an animation, or stop it, start the task under
 * Watch and step the time themselves. Watch writes the end or the cancellation into a FlowOutcome,
 * which must therefore outlive the watched task. The card's own scale and that of its inner flip
 * container are separate, and the tests check both.
 */
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"

#include <gtest/gtest.h>

#include "albums/pack_opening/support/PackOpeningRig.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace pack_opening_testing {
namespace {

using Albums::EStickerRarity;
using PackOpening::CardFlyToSetAnimationSettings;
using PackOpening::CardRevealAnimationSettings;
using PackOpening::UIStickerPackRewardCardItem;

// A task's end and the haptics it played, in seconds from its start.
struct Played {
    // The times are relative so that cases run one after another in the same rig can be compared
    // with fixed expectations.
    double duration = 0.0;
    std::vector<std::pair<int, double>> haptics;
};

class UIStickerPackRewardCardItemTest : public PackOpeningRig {
protected:
    void SetUp() override { BuildBare(); }

    // Runs task to its end on fine frames (the haptics' times relative to the start).
    template <class Start>
    Played Play(Start&& start) {
        // Drops what an earlier case left behind, so the result holds this task's haptics alone.
        haptics.clear();
        const double t0 = Now();
        FlowOutcome ended;
        platform::Task<void> watched = Watch(start(), ended);
        // The cap of 2000 frames turns a task that never ends into a failed expectation instead of
        // a hang. The checks are EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        for (int i = 0; i < 2000 && !ended.done; ++i) {
            StepFine(FineDt);
        }
        EXPECT_TRUE(ended.done);
        EXPECT_FALSE(ended.canceled);
        Played played;
        played.duration = Now() - t0;
        for (const Haptic& haptic : haptics) {
            played.haptics.emplace_back(haptic.id, haptic.time - t0);
        }
        return played;
    }

    // The flip squeezes this inner container, while reveal and flight scale the card's own
    // transform.
    static glm::vec2 FlipScale(UIStickerPackRewardCardItem& card) {
        return card.FlipContainer()->GetTransform().LocalScale();
    }
};

// A task ends in the tick after its tween does: up to two fine frames late.
constexpr double EndTolerance = 3 * FineDt;

// One flip and what it must do: its total time in seconds and its haptics as pairs of id and time,
// in playing order.
struct FlipCase {
    const char* name;
    bool duplicate;
    EStickerRarity rarity;
    int shakeVibrationId;
    float hapticsStep;
    double duration;
    std::vector<std::pair<int, double>> haptics;
};

// A new common or uncommon card flips in 0.3 s and a duplicate in 0.2 s, whatever its rarity. New
// rare and epic cards take 0.46 s, which is 0.16 s of shake more than 0.3. Haptic 34 marks the end
// of each flip; 31 is the shake's pulse.
TEST_F(UIStickerPackRewardCardItemTest, EachKindOfFlipTakesItsTimeAndPlaysItsHaptics) {
    std::vector<std::pair<int, double>> everyHundredth;
    // A step of 0 falls back to one pulse each 0.01 s: sixteen pulses from 0 to 0.15 s fit into
    // the 0.16 s shake, followed by the closing haptic at 0.46 s.
    for (int i = 0; i < 16; ++i) {
        everyHundredth.emplace_back(31, 0.01 * i);
    }
    everyHundredth.emplace_back(34, 0.46);
    const FlipCase cases[] = {
        {"new common", false, EStickerRarity::COMMON, 31, 0.06f, 0.3, {{34, 0.3}}},
        {"new uncommon", false, EStickerRarity::UNCOMMON, 31, 0.06f, 0.3, {{34, 0.3}}},
        {"duplicate", true, EStickerRarity::COMMON, 31, 0.06f, 0.2, {{34, 0.2}}},
        {"duplicate of a legendary", true, EStickerRarity::LEGENDARY, 31, 0.06f, 0.2, {{34, 0.2}}},
        {"rare",
         false,
         EStickerRarity::RARE,
         31,
         0.06f,
         0.46,
         {{31, 0.0}, {31, 0.06}, {31, 0.12}, {34, 0.46}}},
        {"epic without shake vibrations", false, EStickerRarity::EPIC, 0, 0.06f, 0.46, {{34, 0.46}}},
        {"rare with no haptics step", false, EStickerRarity::RARE, 31, 0.0f, 0.46, everyHundredth},
    };
    for (const FlipCase& c : cases) {
        SCOPED_TRACE(c.name);
        UIStickerPackRewardCardItem* card = MakeCard(Record(0, 0, c.rarity, c.duplicate));
        ASSERT_NE(card, nullptr);
        CardRevealAnimationSettings settings;
        settings.RareShakeVibrationId = c.shakeVibrationId;
        settings.RareShakeHapticsStep = c.hapticsStep;

        // Play calls the lambda itself, so the animation starts after the haptics are cleared and
        // the start time is taken.
        const Played played = Play([&] { return card->PlayFlipAsync(settings); });

        EXPECT_NEAR(played.duration, c.duration, EndTolerance);
        // Fatal on purpose: the loop below indexes both lists by the expected size.
        ASSERT_EQ(played.haptics.size(), c.haptics.size());
        for (std::size_t i = 0; i < c.haptics.size(); ++i) {
            EXPECT_EQ(played.haptics[i].first, c.haptics[i].first) << i;
            EXPECT_NEAR(played.haptics[i].second, c.haptics[i].second, 2 * FineDt) << i;
        }
        EXPECT_TRUE(card->IsFrontSideShown());
        // An exact comparison: the flip must leave the container at precisely normal size, without
        // a remainder from its last frame.
        EXPECT_EQ(FlipScale(*card), glm::vec2(1.0f));
    }
}

// The 0.2 s flip narrows the card until 0.1 s, swaps its side while it is thin, then widens it
// beyond normal size to 1.5.
TEST_F(UIStickerPackRewardCardItemTest, TheUnlockFlipSqueezesTurnsAtHalfTimeAndOvershoots) {
    UIStickerPackRewardCardItem* card = MakeCard(Record(0, 0, EStickerRarity::COMMON, false));
    FlowOutcome ended;
    platform::Task<void> flip = Watch(card->PlayUnlockAnimationAsync(0.2f), ended);

    // 0.09 s is just short of the 0.1 s turn: the back still shows and the width is under a fifth.
    StepFine(0.09);
    EXPECT_FALSE(card->IsFrontSideShown());
    EXPECT_LT(FlipScale(*card).x, 0.2f);
    StepFine(0.11);
    EXPECT_TRUE(card->IsFrontSideShown());
    EXPECT_NEAR(FlipScale(*card).x, 1.5f, 0.01f);
}

TEST_F(UIStickerPackRewardCardItemTest, ACancelledFlipStopsWhereItStandsAndANewRevealStartsAtNormalSize) {
    UIStickerPackRewardCardItem* card = MakeCard(Record(0, 0, EStickerRarity::COMMON, false));
    platform::CancellationTokenSource source;
    FlowOutcome ended;
    platform::Task<void> flip = Watch(card->PlayFlipAsync({}, source.Token()), ended);
    StepFine(0.05);
    // Cleared so that the check below sees just the haptics played after the cancellation.
    haptics.clear();

    source.Cancel();
    const glm::vec2 stoppedAt = FlipScale(*card);
    // 0.5 s is longer than the whole 0.3 s flip, so a tween still running would have changed the
    // scale by then.
    StepFine(0.5);

    EXPECT_TRUE(ended.canceled);
    EXPECT_EQ(FlipScale(*card), stoppedAt);
    // Makes sure the flip was caught midway; at normal size, the reset checked below would prove
    // nothing.
    EXPECT_NE(stoppedAt, glm::vec2(1.0f));
    EXPECT_TRUE(haptics.empty());
    // The reveal position and the scale of 2 go to the card itself, while the flip container is
    // put back to 1 and so loses the squeeze of the cancelled flip.
    card->SetRevealStartState({10.0f, 20.0f}, 2.0f);
    EXPECT_EQ(FlipScale(*card), glm::vec2(1.0f));
    EXPECT_EQ(card->RectTransform()->AnchoredPosition(), glm::vec2(10.0f, 20.0f));
    EXPECT_EQ(card->GetTransform().LocalScale(), glm::vec2(2.0f));
}

TEST_F(UIStickerPackRewardCardItemTest, ADestroyedCardCancelsItsFlight) {
    UIStickerPackRewardCardItem* card = MakeCard(Record(0, 0, EStickerRarity::COMMON, false));
    FlowOutcome ended;
    platform::Task<void> flight = Watch(card->PlayFlyToAsync({300.0f, 300.0f}, {}), ended);
    StepFine(0.05);

    // The card pointer dangles from here on, so the checks go through ended alone. The flight must
    // end as cancelled and not hang without its card.
    platform::DestroyImmediate(card->GetGameObject());
    StepFine(0.1);

    EXPECT_TRUE(ended.done);
    EXPECT_TRUE(ended.canceled);
}

TEST_F(UIStickerPackRewardCardItemTest, TheFlightIntoASetHidesNearItsEndOrJustAfterIt) {
    struct Case {
        float hideStartProgress;
        double hideStarts;
        double ends;
    };
    // 0.04 s wait, then 0.42 s of arc: the shrink starts at 0.92 of it and lasts 0.0336 s; started
    // at the arc's end it lasts 0.01 s.
    for (const Case& c : {Case{0.92f, 0.04 + 0.3864, 0.46}, Case{1.0f, 0.46, 0.47}}) {
        SCOPED_TRACE(c.hideStartProgress);
        UIStickerPackRewardCardItem* card = MakeCard(Record(0, 0, EStickerRarity::COMMON, false));
        CardFlyToSetAnimationSettings settings;
        settings.HideStartProgress = c.hideStartProgress;
        const glm::vec2 target = card->WorldPosition() + glm::vec2(400.0f, -300.0f);
        // A negative value means that no shrink was seen yet; the loop fills it once, at the first
        // frame with a scale below 1.
        double shrinkStarted = -1.0;
        const double t0 = Now();
        FlowOutcome ended;
        platform::Task<void> flight = Watch(card->PlayFlyToSetAsync(target, settings), ended);
        // The limit of 1 s is more than twice the longest expected flight (0.47 s) and stops the
        // loop if the task never ends.
        while (!ended.done && Now() - t0 < 1.0) {
            StepFine(FineDt);
            if (shrinkStarted < 0.0 && card->GetTransform().LocalScale().x < 1.0f) {
                shrinkStarted = Now() - t0;
            }
        }

        EXPECT_NEAR(shrinkStarted, c.hideStarts, 2 * FineDt);
        EXPECT_NEAR(Now() - t0, c.ends, EndTolerance);
        EXPECT_EQ(card->GetTransform().LocalScale(), glm::vec2(0.0f));
        // In the first case the card is already shrinking during the last part of the arc, yet it
        // must still travel all the way to the target.
        EXPECT_NEAR(card->WorldPosition().x, target.x, 0.01f);
        EXPECT_NEAR(card->WorldPosition().y, target.y, 0.01f);
    }
}

// Pulses start at 0 and stay strictly below the duration: 0.12 s with a step of 0.06 gives 0 and
// 0.06, but not 0.12. No duration gives no pulses, and a negative step is replaced by 0.01, so
// 0.03 s gives three.
TEST_F(UIStickerPackRewardCardItemTest, ShakeHapticsFallEveryStepWhileTheShakeLasts) {
    struct Case {
        float duration;
        float step;
        std::vector<float> times;
    };
    for (const Case& c : {Case{0.16f, 0.06f, {0.0f, 0.06f, 0.12f}}, Case{0.12f, 0.06f, {0.0f, 0.06f}},
                          Case{0.0f, 0.06f, {}}, Case{0.03f, -1.0f, {0.0f, 0.01f, 0.02f}}}) {
        const std::vector<float> times = UIStickerPackRewardCardItem::ShakeHapticsTimes(c.duration, c.step);
        ASSERT_EQ(times.size(), c.times.size()) << c.duration << " " << c.step;
        for (std::size_t i = 0; i < times.size(); ++i) {
            EXPECT_NEAR(times[i], c.times[i], 1e-5f);
        }
    }
}

}  // namespace
}  // namespace pack_opening_testing
