/*
 * Tests the Singleton component base: the first instance wins, a later one logs an error and
 * removes itself, and the slot becomes free when the holder is destroyed. The instance is static
 * and outlives each fixture, so every test destroys its holder at the end to leave nothing for the
 * next.
 */
#include <gtest/gtest.h>

#include "app/components/Singleton.h"
#include "app/support/LogCapture.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app::tests_singleton {

// The named namespace matters because the full type name appears in the error message that a test
// compares word for word.
class MusicPlayer final : public Singleton<MusicPlayer> {};

}  // namespace app::tests_singleton

namespace app {
namespace {

using tests_singleton::MusicPlayer;

class SingletonTest : public ::testing::Test {
protected:
    // Loads an empty scene and steps one frame to let the operation finish, since the scene is
    // read from it only afterwards. The manager keeps the scene, so the reference outlives the
    // local operation.
    platform::Scene& LoadScene() {
        auto operation = _scenes.LoadSceneAsync("level", [](platform::Scene&) {});
        _stepper.Step();
        return *operation->GetScene();
    }

    tests::LogCapture _log;
    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("main");
};

TEST_F(SingletonTest, SecondInstanceLogsAndLosesItsComponent) {
    MusicPlayer& first = _scene.CreateObject("music").AddComponent<MusicPlayer>();
    platform::GameObject& secondObject = _scene.CreateObject("music copy");
    MusicPlayer& second = secondObject.AddComponent<MusicPlayer>();

    // The duplicate is checked after a frame. By then its component is gone while its object
    // remains, so the second reference must not be used any more; the cast to void merely silences
    // the unused variable warning.
    _stepper.Step();

    EXPECT_EQ(MusicPlayer::Instance(), &first);
    EXPECT_TRUE(first.IsInstance());
    EXPECT_EQ(secondObject.GetComponent<MusicPlayer>(), nullptr);
    EXPECT_FALSE(secondObject.IsDestroyed());
    (void)second;
    EXPECT_EQ(
        _log.Errors(),
        std::vector<std::string>{
            "Singleton->Awake: [app::tests_singleton::MusicPlayer] Instance already exist. This one will be "
            "destroyed"});
    platform::DestroyImmediate(first);
    EXPECT_EQ(MusicPlayer::Instance(), nullptr);
}

TEST_F(SingletonTest, NextInstanceTakesOverOnceTheFirstIsGone) {
    platform::GameObject& firstObject = _scene.CreateObject("music");
    firstObject.AddComponent<MusicPlayer>();
    platform::DestroyImmediate(firstObject);

    MusicPlayer& next = _scene.CreateObject("music").AddComponent<MusicPlayer>();

    EXPECT_EQ(MusicPlayer::Instance(), &next);
    EXPECT_TRUE(_log.Errors().empty());
    platform::DestroyImmediate(next);
}

TEST_F(SingletonTest, DontDestroyOnLoadSurvivesTheSceneAndWarnsOffTheRoot) {
    platform::Scene& level = LoadScene();
    platform::GameObject& root = level.CreateObject("root");
    // The child is created inactive so that the flag can be set before the component wakes up.
    // SetActive(true) then runs Awake with the flag already in place.
    platform::GameObject& child = level.CreateObject("music", &root, false);
    MusicPlayer& player = child.AddComponent<MusicPlayer>();
    player.SetDontDestroyOnLoad(true);

    child.SetActive(true);
    _scenes.UnloadSceneAsync(level);
    _stepper.Step();

    ASSERT_EQ(MusicPlayer::Instance(), &player);
    EXPECT_EQ(&player.GetScene(), &_scenes.PersistentScene());
    // The single warning is due to the player sitting on a child and not on a root object.
    EXPECT_EQ(_log.At(platform::LogLevel::Warning).size(), 1u);
    // The root went to the persistent scene together with its child, so it is still valid after
    // the unload. Destroying it also removes the player.
    platform::DestroyImmediate(root);
}

}  // namespace
}  // namespace app
