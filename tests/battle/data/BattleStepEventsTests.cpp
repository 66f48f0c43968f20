// What the battle leaves for people: recorded while the battle runs, handed out after the frame's
// steps, never played from inside them.
#include "battle/data/BattleStepEvents.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/support/FighterBattle.h"
#include "battle/support/RecordingAudio.h"
#include "battle/support/RecordingBuildingView.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "platform/haptics/Haptics.h"
#include "services/audio/AudioWrapper.h"
#include "services/vibrations/ExtendedVibrationModuleInstaller.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/VibrationsAssetInstaller.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// A battle with haptics and audio that record what they are asked to play, so a test can tell at
// which moment each piece of feedback went out.
class BattleStepEventsTest : public ::testing::Test {
protected:
    // The battle takes a callback that adds the vibration bindings to its container. The callback
    // uses _device, so that member has to be declared before _battle.
    BattleStepEventsTest()
        : _battle(false, [this](platform::di::Container& container) {
              using namespace Dravik::Vibrations;
              container.BindInstance<platform::IHapticsDevice>(_device);
              // The installer takes the modules over by move, so the list is not used after that.
              std::vector<std::unique_ptr<BaseVibrationsModuleInstaller>> modules;
              modules.push_back(std::make_unique<HapticsVibrationsInstaller>());
              modules.push_back(std::make_unique<ExtendedVibrationModuleInstaller>(VibrationSettings{}));
              VibrationsAssetInstaller(VibrationsConfig{}, std::move(modules)).InstallBindings(container);
          }) {
        _audio.Initialize();
    }
    // Runs before any member is destroyed, so the backend the audio was built from still exists.
    ~BattleStepEventsTest() override { _audio.Dispose(); }

    // Counts the light impacts alone, so other haptics played in the battle do not disturb the
    // checks.
    [[nodiscard]] int LightImpacts() const {
        int count = 0;
        for (const platform::HapticsRecord& record : _device.Records()) {
            count += record.preset == platform::HapticPreset::LightImpact ? 1 : 0;
        }
        return count;
    }

    platform::RecordingHapticsDevice _device{true};
    // Declared before _audio, which is constructed from it.
    battle_testing::RecordingAudio _backend;
    Dravik::Audio::AudioWrapper _audio{_backend};
    battle_testing::FighterBattle _battle;
};

TEST_F(BattleStepEventsTest, ACaptureLeavesItsShakeTickAndSoundForAfterTheStep) {
    _battle.Play({{PlayerType::Player, 10}, {PlayerType::Neutral, 0}});
    Building& target = _battle.At(1);
    auto& events = _battle.Context.Resolve<BattleStepEvents>();
    battle_testing::RecordingBuildingView view;
    // Passes on the events of the target only, so nothing that happens to the source building
    // reaches the recorded calls.
    events.Handed.Subscribe([&](std::span<const BattleStepEvent> handed) {
        for (const BattleStepEvent& event : handed) {
            if (event.TheBuilding == &target) {
                IBuildingView::Play(view, event);
            }
        }
    });
    // The arrival that captures is over once its fighter is killed, still inside the step.
    struct AtCapture {
        // Stays false until the capture is noticed, and then keeps later kills from replacing the
        // first snapshot.
        bool Seen = false;
        std::size_t Sounds = 0;
        int Impacts = 0;
        std::vector<std::string> ViewCalls;
        std::vector<EBattleStepEvent> Pending;
    } atCapture;
    _battle.Context.Resolve<FighterEvents>().FighterKilled.Subscribe([&](Fighter&, PlayerType) {
        // Kills before the change of owner are passed over; the first one that finds the target in
        // the player's hands is taken as the moment of the capture.
        if (atCapture.Seen || target.Owner() != PlayerType::Player) {
            return;
        }
        // Taken inside the step, so these numbers show whether anything was played too early. The
        // pending kinds start empty and are filled below.
        atCapture = {true, _backend.log.size(), LightImpacts(), view.calls, {}};
        for (const BattleStepEvent& event : events.Pending()) {
            atCapture.Pending.push_back(event.Kind);
        }
    });

    _battle.Context.Resolve<FightersWaveSpawner>().SpawnAndSend(_battle.At(0), target, false);
    // The loop ends with the frame of the capture. The limit of 900 frames makes a capture that
    // never comes fail the assertion below instead of hanging the test.
    for (int frame = 0; frame < 900 && !atCapture.Seen; ++frame) {
        // What the view is told in a frame comes at its end.
        view.calls.clear();
        _battle.Context.Step();
    }

    ASSERT_TRUE(atCapture.Seen);
    EXPECT_EQ(atCapture.Sounds, 0u);
    EXPECT_EQ(atCapture.Impacts, 0);
    EXPECT_TRUE(atCapture.ViewCalls.empty());
    const std::vector<EBattleStepEvent> feedback{
        EBattleStepEvent::BuildingShaken, EBattleStepEvent::LightImpact, EBattleStepEvent::CaptureSound};
    // Searches for the three kinds as one unbroken run in this order; other events may wait before
    // or after them.
    EXPECT_NE(
        std::search(atCapture.Pending.begin(), atCapture.Pending.end(), feedback.begin(), feedback.end()),
        atCapture.Pending.end());
    // Handed out by the end of the frame of the capture.
    EXPECT_EQ(_backend.log, std::vector<std::string>{"play capture 1.000000"});
    // Exactly one: the impact was still at zero inside the step, so it was played between the kill
    // and the end of that frame.
    EXPECT_EQ(LightImpacts(), 1);
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "shake"), view.calls.end());
    EXPECT_TRUE(events.Pending().empty());
}

}  // namespace
}  // namespace brevok::Gameplays
