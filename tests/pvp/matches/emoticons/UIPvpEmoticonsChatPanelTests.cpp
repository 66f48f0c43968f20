// The player's emoji picker on the shipped PvP battle emoticons: every drawing in config order, the
// button's toggle, the hide that waits for the scrolling to stop, and a pick sent as the player's.
#include "pvp/matches/emoticons/ui/UIPvpEmoticonsChatPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "pvp/matches/emoticons/EmoticonsUiFixture.h"
#include "pvp/matches/emoticons/ui/UIPvpEmojiChatItem.h"

namespace brevok::Pvp::Emoticons::UI {
namespace {

using app::PlayerType;

// Each test starts from the shipped strip, built and run for one frame, with its parts looked up
// once by path. The pointers belong to that object tree, so they hold for one test and no longer.
class UIPvpEmoticonsChatPanelTest : public testing::EmoticonsUiFixture {
protected:
    // The order matters: the drawings are set before the strip is built from them, and the
    // recorder is subscribed before a test can press anything. The eight drawings are 2 + 0 + 1 +
    // 3 + 2, since SAD has an empty list. ASSERT_NE ends the setup early if the panel is not
    // found, before it is dereferenced below.
    void SetUp() override {
        // Eight drawings: more than the strip's width, so it scrolls.
        _pictures._emojiConfigs = {
            PvpEmojiConfig(EPvpEmoji::HAPPY, {"images/ui/pvp/emoji/happy.png", "images/ui/pvp/emoji/happy_laugh.png"}),
            PvpEmojiConfig(EPvpEmoji::SAD, {}), PvpEmojiConfig(EPvpEmoji::LIKE, {"images/ui/pvp/emoji/like.png"}),
            PvpEmojiConfig(EPvpEmoji::SMILE, {"images/ui/pvp/emoji/smile.png", "images/ui/pvp/emoji/sad.png", "images/ui/pvp/emoji/angry.png"}),
            PvpEmojiConfig(EPvpEmoji::ANGRY, {"images/ui/pvp/emoji/angry.png", "images/ui/pvp/emoji/sad.png"})};
        _emoticons.ReceivedSprite.Subscribe(
            [this](PlayerType owner, const std::string& sprite) { _sent.emplace_back(owner, sprite); });
        platform::GameObject& root = MakeShipped("ui/pvp/emoticons_battle");
        _panel = root.GetComponentInChildren<UIPvpEmoticonsChatPanel>();
        ASSERT_NE(_panel, nullptr);
        _group = _panel->GetGameObject().Find("strip")->GetComponent<platform::CanvasGroup>();
        _button = _panel->GetGameObject().Find("button")->GetComponent<platform::Button>();
        _scroll = _panel->GetGameObject().Find("strip/view")->GetComponent<platform::ScrollView>();
        Frame();
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so a product just under a whole number loses none: 0.3 s is 18 frames, 2.2 s is 132.
    void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Shown and Hidden are not opposites: halfway through a fade both are false. Expecting either
    // one therefore also checks that the fade has finished.
    [[nodiscard]] bool Shown() const { return _group->Alpha() == 1.0f && _group->Interactable(); }
    [[nodiscard]] bool Hidden() const { return _group->Alpha() == 0.0f && !_group->BlocksRaycasts(); }

    UIPvpEmoticonsChatPanel* _panel = nullptr;
    platform::CanvasGroup* _group = nullptr;
    platform::Button* _button = nullptr;
    platform::ScrollView* _scroll = nullptr;
    // Every announced sprite with its owner, in order. Tests compare the whole list, so a
    // duplicate send fails as surely as a wrong one.
    std::vector<std::pair<PlayerType, std::string>> _sent;
};

// SAD has no drawings and so leaves no item. A sprite shared by two emoji stays twice: sad.png is
// listed under SMILE and again under ANGRY, each item keeping its own emoji.
TEST_F(UIPvpEmoticonsChatPanelTest, ItStartsHiddenWithEveryDrawingOfEveryEmojiInConfigOrder) {
    std::vector<std::pair<EPvpEmoji, std::string>> items;
    for (const UIPvpEmojiChatItem* item : _panel->UsedItems()) {
        items.emplace_back(item->Emoji(), item->EmojiSprite());
    }

    EXPECT_EQ(items, (std::vector<std::pair<EPvpEmoji, std::string>>{
                         {EPvpEmoji::HAPPY, "images/ui/pvp/emoji/happy.png"},
                         {EPvpEmoji::HAPPY, "images/ui/pvp/emoji/happy_laugh.png"},
                         {EPvpEmoji::LIKE, "images/ui/pvp/emoji/like.png"},
                         {EPvpEmoji::SMILE, "images/ui/pvp/emoji/smile.png"},
                         {EPvpEmoji::SMILE, "images/ui/pvp/emoji/sad.png"},
                         {EPvpEmoji::SMILE, "images/ui/pvp/emoji/angry.png"},
                         {EPvpEmoji::ANGRY, "images/ui/pvp/emoji/angry.png"},
                         {EPvpEmoji::ANGRY, "images/ui/pvp/emoji/sad.png"}}));
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(_panel->IsShow());
}

TEST_F(UIPvpEmoticonsChatPanelTest, TheButtonShowsThenHidesAndAPressWhileFadingInKeepsShowing) {
    _button->Click();
    Frame(3);
    // Three frames are 0.05 s, and this check proves the fade is still running. Without it a
    // faster fade would turn the second press into an ordinary hide.
    ASSERT_LT(_group->Alpha(), 1.0f);
    _button->Click();
    Seconds(0.3);
    EXPECT_TRUE(Shown()) << "a press during the fade-in shows on";

    _button->Click();
    Seconds(0.3);

    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(_panel->IsShow());
}

TEST_F(UIPvpEmoticonsChatPanelTest, ItHidesByItselfAfterTheDelayCountedFromTheLastScroll) {
    _button->Click();
    // Time for the fade-in, then two seconds of standing still, 132 frames in all. The picker has
    // to be open still when the scroll comes.
    Seconds(0.2 + 2.0);
    ASSERT_TRUE(Shown());
    EXPECT_NEAR(_scroll->NormalizedPosition().x, 0.5f, 1e-4f) << "the strip opens centred";
    // Setting the position from code counts as a scroll. The check above puts the strip at 0.5, so
    // 0.3 is a real move and restarts the wait.
    _scroll->SetNormalizedPosition({0.3f, 0.0f});

    // This ends 4.2 s after the click but 2 s after the scroll. The next wait ends 3.5 s after the
    // scroll, so the delay and the fade-out together must fit between those two points.
    Seconds(2.0);
    EXPECT_TRUE(Shown()) << "3 s after the show, but only 2 s after the scroll";
    Seconds(1.5);
    EXPECT_TRUE(Hidden());

    // Scrolling a hidden picker brings no timer back, and no show.
    _scroll->SetNormalizedPosition({0.6f, 0.0f});
    // Half a second is longer than the 0.3 s the other tests give a fade, so a show wrongly
    // started by the scroll would be visible by now.
    Seconds(0.5);
    EXPECT_TRUE(Hidden());
}

TEST_F(UIPvpEmoticonsChatPanelTest, APickIsSentAsThePlayersDrawingAndHidesThePicker) {
    _button->Click();
    Seconds(0.3);

    // Item 1 is the second drawing of HAPPY, so sending the emoji's first picture instead of the
    // picked one would fail. Click must also return true: a press that was refused ends the test
    // here.
    ASSERT_TRUE(_panel->UsedItems()[1]->GetGameObject().GetComponent<platform::Button>()->Click());
    Seconds(0.3);

    EXPECT_EQ(_sent, (std::vector<std::pair<PlayerType, std::string>>{
                         {PlayerType::Player, "images/ui/pvp/emoji/happy_laugh.png"}}));
    EXPECT_TRUE(Hidden());
}

}  // namespace
}  // namespace brevok::Pvp::Emoticons::UI
