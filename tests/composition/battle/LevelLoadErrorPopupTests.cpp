// A campaign whose first level's template is not valid JSON, played in the test process as brevok
// runs it: the loading screen ends, the first start begins no battle, the menu shows the level's
// error popup, and the next play starts the level after the broken one.
#include "composition/battle/LevelLoadErrorPopup.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/levels/LevelController.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/state/GameplayStateController.h"
#include "composition/harness/ComposedGame.h"
#include "composition/harness/HumanFinger.h"
#include "menu/shell/IUINodeHandler.h"
#include "menu/shell/UIInfoPopup.h"
#include "platform/assets/Assets.h"
#include "platform/di/Container.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace project {
namespace {

constexpr const char* PopupPath = "MenuCanvas/Popups/InfoPopup";
constexpr const char* ClosePath = "MenuCanvas/Popups/InfoPopup/panel/close";
constexpr const char* PlayButton = "MenuCanvas/MainMenu/play";

// Each test gets its own copy of the assets with a damaged first level, and a whole game running
// on that copy. Tests move it forward through StepUntil, whose condition may look at the game or
// tap something in it.
class LevelLoadErrorPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The assets are copied because a level file is overwritten next; the shipped ones stay as
        // they are.
        _assets = _folder.Path() / "assets";
        std::filesystem::copy(platform::Assets::DefaultRoot(), _assets,
                              std::filesystem::copy_options::recursive);
        // The existing file is emptied and replaced by text that breaks off inside an open array,
        // so parsing fails while the file itself can still be found and read.
        std::ofstream(_assets / "levels/campaign/level_01.json", std::ios::trunc)
            << R"({"name": "level_01", "stages": [)";
        std::filesystem::create_directories(_folder.Path() / "data");
        _game = std::make_unique<harness::ComposedGame>(
            _folder.Path() / "data", harness::ComposedGame::Settings{3, 1.0 / 60.0, 1, _assets});
        _finger = std::make_unique<harness::HumanFinger>(_game->Input(), _game->MainCamera());
    }
    void TearDown() override {
        // The finger was built from the game's input and camera, so it is released before the
        // game.
        _finger.reset();
        _game.reset();
    }

    template <class T>
    T& Resolve() {
        return _game->Container().Resolve<T>();
    }

    // Steps up to seconds of game time, answering the first start's consent windows, until done.
    template <class Done>
    bool StepUntil(double seconds, Done done) {
        // Seconds become frames at 60 a second, matching the step length given to the game: 5
        // seconds are 300 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            // The condition may itself perform a tap, so the loop returns at once when it holds;
            // asking again would tap a second time.
            if (done()) {
                return true;
            }
            // A consent window is answered only while no gesture is under way, and the break
            // limits this to one tap per frame.
            if (!_finger->IsBusy()) {
                for (const char* path : {"GdprCanvas/GDPRWindow/panel/accept",
                                         "ConsentFormCanvas/ConsentForm/panel/accept_all"}) {
                    if (TryTap(path)) {
                        break;
                    }
                }
            }
            // The finger is fed before the step so that its input is there for the frame about to
            // run.
            _finger->Feed();
            _game->Step();
        }
        // The last step may have brought the awaited state about, so the condition is asked once
        // more after the loop.
        return done();
    }

    // Returns true once the tap has been handed to the finger, not when the button has reacted;
    // the frames after it carry the gesture out. A target that is not ready gives false, so
    // callers can simply try again on the next frame.
    bool TryTap(const char* path) {
        const platform::InputTargetLookup found = _game->Finder().Find(path);
        if (found.status != platform::InputTargetLookup::Status::Ready) {
            return false;
        }
        _finger->Tap(found.screenPosition);
        return true;
    }

    // Null stands for both a popup that does not exist and one that is inactive, so the same call
    // serves to wait for it to appear and to disappear.
    brevok::Menu::UIInfoPopup* ShownPopup() {
        platform::GameObject* object = _game->Finder().FindObject(PopupPath);
        return object != nullptr && object->ActiveInHierarchy()
                   ? object->GetComponent<brevok::Menu::UIInfoPopup>()
                   : nullptr;
    }

    // Members are destroyed in reverse order, so the log capture and the folder outlive the game
    // that logs and reads its assets there.
    testing_support::LogCapture _log;
    testing_support::TempFolder _folder;
    std::filesystem::path _assets;
    std::unique_ptr<harness::ComposedGame> _game;
    std::unique_ptr<harness::HumanFinger> _finger;
};

TEST_F(LevelLoadErrorPopupTest, ABrokenFirstLevelEndsOnTheMenuWithThePopupAndPlayStartsTheNextLevel) {
    // The collected warnings are put together only if the wait fails, since the streamed message
    // is evaluated just in that case.
    ASSERT_TRUE(StepUntil(90.0, [this] { return ShownPopup() != nullptr; })) << [this] {
        std::string lines;
        for (const std::string& line : _log.Warnings()) {
            lines += line + "\n";
        }
        return lines;
    }();

    EXPECT_EQ(ShownPopup()->ShownText(), LevelLoadErrorPopup::Text);
    EXPECT_TRUE(Resolve<brevok::Menu::IUINodeHandler>().IsCurrentNodeNamed("UIMainMenuNode"));
    EXPECT_FALSE(Resolve<brevok::Gameplays::GameplayStateController>().IsGameStarted())
        << "the first start does not begin a battle by itself";
    // The current level has moved on to the second one although the absolute level number is still
    // 1, so skipping the broken level does not count as progress.
    EXPECT_EQ(Resolve<brevok::Gameplays::LevelController>().CurrentLevelId(), "level_02");
    EXPECT_EQ(Resolve<brevok::Gameplays::GameplayDataController>().AbsoluteLevelNum(), 1);
    EXPECT_TRUE(_log.AnyWarningContains("LevelController->LoadAndInstantiateLevel: levelId=level_01"));

    ASSERT_TRUE(StepUntil(5.0, [this] { return TryTap(ClosePath); }));
    // The order of the two conditions matters: play is tapped only once the popup is gone, because
    // the left side must hold before TryTap is called at all.
    ASSERT_TRUE(StepUntil(12.0, [this] { return ShownPopup() == nullptr && TryTap(PlayButton); }));
    EXPECT_TRUE(StepUntil(20.0, [this] {
        return Resolve<brevok::Gameplays::GameplayStateController>().IsGameStarted();
    })) << "the level after the broken one plays";
}

}  // namespace
}  // namespace project
