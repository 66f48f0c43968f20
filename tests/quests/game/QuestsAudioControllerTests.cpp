/*
 * Checks that collecting a quest plays the "collect_stars" sound and that other state changes stay
 * silent. A recording audio backend sits under the real audio wrapper, and the controller is bound
 * into a quest rig with two quests. The test then drives the quests through kills and forced state
 * changes and compares the recorded list at the end. The controller must be bound before the rig
 * starts, and the recorder must outlive the wrapper built on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/game/audio/QuestsAudioController.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "services/audio/AudioWrapper.h"
#include "services/audio/BaseAudioWrapper.h"

namespace {

using Dravik::Quests::EQuestState;

// Keeps the played sounds with their volume, pitch, delay and variation.
class PlayedSounds final : public Dravik::Audio::BaseAudioWrapper {
public:
    [[nodiscard]] float GetBusVolume(std::string_view) const override { return 1.0f; }
    void SetBusVolume(std::string_view, float) override {}
    void FadeBusVolume(std::string_view, float, float) override {}
    [[nodiscard]] float GetSoundsVolume() const override { return 1.0f; }
    void StopAllSound(std::string_view) override {}
    void SetSoundsVolume(float) override {}
    // Pitch, delay and variation add a word only when they differ from their defaults, so the
    // plain text "collect_stars 1.000000" also proves that none of them was set. std::to_string
    // writes six decimals, hence the long volume.
    void PlaySound(std::string_view sound, float volume, std::optional<float> pitch, float delay,
                   std::string_view variation, std::optional<double>) override {
        played.push_back(std::string(sound) + " " + std::to_string(volume) + (pitch ? " pitch" : "") +
                         (delay != 0.0f ? " delay" : "") + (variation.empty() ? "" : " variation"));
    }
    // Only PlaySound records; a sound started through this method would not show up in the list.
    std::optional<Dravik::Audio::SoundEntityWrapper> PlayAndGetSoundWrapper(std::string_view, float,
                                                                            std::optional<float>, float,
                                                                            std::string_view,
                                                                            std::optional<double>) override {
        return std::nullopt;
    }
    void Unmute(std::string_view) override {}
    void Mute(std::string_view) override {}
    void MuteAllPlaylist(bool) override {}
    void MutePlaylist(std::string_view) override {}
    void UnmutePlaylist(std::string_view) override {}

    std::vector<std::string> played;
};

TEST(QuestsAudioControllerTest, PlaysCollectStarsOnceForEachCollectedQuestOnly) {
    // Declared before the wrapper, so it is destroyed after it.
    PlayedSounds sounds;
    Dravik::Audio::AudioWrapper audio(sounds);
    audio.Initialize();
    // Quest "a" needs one kill, while "b" has no requirements and so needs no kill to be complete.
    quests_tests::QuestsLibraryRig rig({quests_tests::DailyCollection(
        "daily", {quests_tests::Quest("a", {std::make_shared<quests_tests::KillData>(1)}),
                  quests_tests::Quest("b", {})})});
    // Nothing in the test resolves the controller, so NonLazy is what gets it created when the rig
    // starts.
    rig.Container().BindInterfacesAndSelfTo<brevok::Quests::QuestsAudioController>().AsSingle().NonLazy();
    rig.Start();
    rig.Systems().Activate("daily");
    auto& states = rig.Container().Resolve<Dravik::Quests::QuestsStateUpdater>();

    // The kill completes "a" without collecting it, a change that must add no sound.
    rig.Kills().Kill();
    states.ChangeQuestStateForce(rig.QuestById("daily", "a"), EQuestState::COLLECTED);
    // Moves "b" back to AVAILABLE first, which shows that a forced change to another state is
    // silent too. Only the next line may add the second sound.
    states.ChangeQuestStateForce(rig.QuestById("daily", "b"), EQuestState::AVAILABLE);
    states.ChangeQuestStateForce(rig.QuestById("daily", "b"), EQuestState::COLLECTED);
    audio.Dispose();

    EXPECT_EQ(sounds.played, (std::vector<std::string>{"collect_stars 1.000000", "collect_stars 1.000000"}));
}

}  // namespace
