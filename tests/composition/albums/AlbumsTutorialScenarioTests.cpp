// The albums' tutorial in the composed game: a fresh album player at the albums' unlock level is led
// from the main menu to the albums tab, past the album rules the screen shows on its first show, to
// the open-packs button, and opening the start pack ends the tutorial as finished. Every tap goes
// through the real input path, and each is made only once its element is lit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "composition/harness/ComposedGame.h"
#include "composition/harness/FingerScenarioTest.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/view/UITutorialHighlightElement.h"
#include "menu/tutorials/view/UITutorialView.h"

namespace project {
namespace {

namespace Albums = brevok::App::Albums;

constexpr const char* TutorialId = "albums_open_pack";

class AlbumsTutorialScenarioTest : public harness::FingerScenarioTest {
protected:
    // Whether the running step is stepId and the element elementId is lit.
    bool StepLights(const char* stepId, const char* elementId) {
        auto& steps = _game->Container().Resolve<Dravik::Tutorials::TutorialStepSystem>();
        auto* highlight = _game->Container().Resolve<Dravik::Tutorials::UITutorialView>().HighlightElement();
        return steps.IsTutorialActive() && steps.GetCurrentStep().Id() == stepId && highlight != nullptr &&
               highlight->ActiveHoleCount(elementId) > 0;
    }
};

TEST_F(AlbumsTutorialScenarioTest, AFreshAlbumPlayerIsLedToOpenTheStartPackAndTheTutorialEndsFinished) {
    // Level 7 opens the albums; every other tutorial counts as finished.
    harness::ComposedGame::Settings settings;
    settings.Seed = 7;
    settings.AbsoluteLevel = 7;
    settings.PlayedTutorials = {TutorialId};
    Start(settings);
    for (const char* path :
         {"GdprCanvas/GDPRWindow/panel/accept", "ConsentFormCanvas/ConsentForm/panel/accept_all",
          "MenuCanvas/Popups/SkipitsIntroPopup/panel/claim",
          "MenuCanvas/Popups/UIAlbumGeneratedPopup/panel/close"}) {
        ASSERT_TRUE(TapWhenShown(path)) << path;
    }
    auto& queue = _game->Container().Resolve<Albums::AlbumsStickerPackQueueStorage>();
    ASSERT_EQ(queue.PackIds(), std::vector<std::string>{"albums_start"});

    struct Step {
        const char* id;
        const char* element;
        const char* tap;
    };
    const Step steps[] = {
        {"open_albums", "bottom_menu_tab", "MenuCanvas/BottomMenu/bar/tabs/albums"},
        {"close_rules", "album_rules_close", "MenuCanvas/Popups/UIAlbumRulesPopup/panel/close"},
        {"open_pack", "album_open_packs", "MenuCanvas/AlbumsScreen/open_packs/panel/button"},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(StepUntil([&] { return StepLights(step.id, step.element); }, 30.0)) << step.id;
        ASSERT_TRUE(TapWhenShown(step.tap)) << step.tap;
    }
    auto& tutorials = _game->Container().Resolve<Dravik::Tutorials::TutorialSystem>();
    StepUntil([&] { return tutorials.IsTutorialFinished(TutorialId); }, 5.0);

    EXPECT_TRUE(tutorials.IsTutorialFinished(TutorialId));
    EXPECT_FALSE(tutorials.IsTutorialActive());
    EXPECT_TRUE(queue.PackIds().empty()) << "the start pack was opened";
    EXPECT_TRUE(_game->Container().Resolve<Albums::AlbumsPrefsProvider>().WasInfoShown());
}

}  // namespace
}  // namespace project
