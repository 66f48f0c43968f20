// The bubbles over the PvP battle on a headless UI: one bubble at a time, senders by name, and the
// senders and emoji that show nothing.
#include "pvp/matches/emoticons/ui/UIPvpGameplayEmoticonsPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "pvp/matches/emoticons/EmoticonsUiFixture.h"
#include "pvp/matches/emoticons/ui/UIPvpGameplayPlayerEmojiItem.h"

namespace brevok::Pvp::Emoticons::UI {
namespace {

using app::PlayerType;

// The bubbles panel alone, with the given flags; the bubble is the shipped one.
std::string PanelTemplate(bool showPlayer, bool showEnemies) {
    // Builds the JSON by joining raw strings around the two flags, written as the bare words true
    // and false. The leading std::string makes each + a string join. The container "." is the
    // panel's own object, which is why Bubbles can count the root's children.
    return std::string(R"({"name": "Bubbles", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [680, 170]}},
        {"type": "UIPvpGameplayEmoticonsPanel", "fields": {"itemsContainer": ".",
            "emojiItemTemplate": "ui/pvp/emoji_bubble", "showPlayerEmoticons": )") +
           (showPlayer ? "true" : "false") + R"(, "showEnemyEmoticons": )" + (showEnemies ? "true" : "false") +
           "}}]}";
}

// The panel is made inside each test and not in a shared setup, because its two flags differ from
// case to case.
class UIPvpGameplayEmoticonsPanelTest : public testing::EmoticonsUiFixture {
protected:
    // The component is dereferenced unchecked, so it has to sit on the template's root object. The
    // reference is good until that object is destroyed.
    UIPvpGameplayEmoticonsPanel& MakePanel(bool showPlayer, bool showEnemies) {
        return *Make(PanelTemplate(showPlayer, showEnemies)).GetComponent<UIPvpGameplayEmoticonsPanel>();
    }
    // Counts the root's children but skips those already marked destroyed, as they can still be in
    // the child list. A bubble playing its hide is not destroyed yet and still counts.
    [[nodiscard]] static int Bubbles(const UIPvpGameplayEmoticonsPanel& panel) {
        int count = 0;
        const platform::GameObject& root = panel.GetGameObject();
        for (int i = 0; i < root.ChildCount(); ++i) {
            count += root.GetChild(i)->IsDestroyed() ? 0 : 1;
        }
        return count;
    }
};

// The first emoji is sent by kind, leaving the drawing to be chosen, and the second names its
// sprite outright. Each needs a frame before the panel is read.
TEST_F(UIPvpGameplayEmoticonsPanelTest, ANewerEmojiSendsTheShownBubbleAwayAndOnlyTheNewestStays) {
    UIPvpGameplayEmoticonsPanel& panel = MakePanel(true, true);

    _emoticons.SendEmoji(PlayerType::Second, EPvpEmoji::HAPPY);
    Frame();
    UIPvpGameplayPlayerEmojiItem* first = panel.ActiveItem();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PlayerName(), "enemy" + std::to_string(_enemyId));
    EXPECT_EQ(first->EmojiSprite(), "images/ui/pvp/emoji/happy.png");
    _emoticons.SendEmoji(PlayerType::Player, std::string("images/ui/pvp/emoji/like.png"));
    Frame();

    UIPvpGameplayPlayerEmojiItem* second = panel.ActiveItem();
    ASSERT_NE(second, nullptr);
    // The first bubble is still alive at this point, as the count of two below shows, so a
    // different address does mean a different bubble.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->PlayerName(), _player.Nickname());
    EXPECT_EQ(Bubbles(panel), 2) << "the first bubble plays its short hide";
    // Half a second, enough for the first bubble's hide to end, while the second is about 0.5 s
    // old and fully shown.
    Frame(30);
    EXPECT_EQ(Bubbles(panel), 1);
    EXPECT_EQ(panel.ActiveItem(), second);
    // Its own show ends it: 0.3 s in, 2 s shown, 0.3 s out.
    Frame(150);
    // By now the second bubble has had 1 + 30 + 150 = 181 frames, about 3 s, against the 2.6 s
    // (156 frames) its whole show takes.
    EXPECT_EQ(panel.ActiveItem(), nullptr);
    EXPECT_EQ(Bubbles(panel), 0);
}

// What is checked besides the missing bubble is the random generator: an emoji that shows nothing
// must leave its state alone, or it would shift every later draw.
TEST_F(UIPvpGameplayEmoticonsPanelTest, SendersAndEmojiThatShowNothingDrawNothingFromTheGenerator) {
    struct Case {
        const char* name;
        bool showPlayer;
        bool showEnemies;
        PlayerType owner;
        EPvpEmoji emoji;
        bool shown;
    };
    const Case cases[] = {
        {"a bot's emoji while the bots' are hidden", true, false, PlayerType::Second, EPvpEmoji::HAPPY, false},
        {"an emoji without pictures", true, true, PlayerType::Second, EPvpEmoji::SAD, false},
        {"an emoji the config lacks", true, true, PlayerType::Second, EPvpEmoji::ANGRY, false},
        {"NONE", true, true, PlayerType::Second, EPvpEmoji::NONE, false},
        {"a bot's emoji, shown", false, true, PlayerType::Third, EPvpEmoji::HAPPY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIPvpGameplayEmoticonsPanel& panel = MakePanel(c.showPlayer, c.showEnemies);
        // A copy of the generator, taken after the panel is made so that only the emoji's own
        // draws can make the two differ.
        PvpRandom before = _rig.random;

        _emoticons.SendEmoji(c.owner, c.emoji);
        Frame();

        EXPECT_EQ(panel.ActiveItem() != nullptr, c.shown);
        // A shown bot's emoji picks one of its drawings.
        if (!c.shown) {
            EXPECT_EQ(_rig.random.State(), before.State());
        } else {
            // Second is named after the fixture's enemy id, while Third shows the slot's own name
            // here.
            EXPECT_EQ(panel.ActiveItem()->PlayerName(), "Third");
            // Stepping the copy once and comparing states proves that the pick took exactly one
            // raw draw, no more.
            before.NextRaw();
            EXPECT_EQ(_rig.random.State(), before.State());
        }
        // Each case needs a panel with its own flags. One left alive could answer the next case's
        // emoji too and draw from the same generator.
        platform::DestroyImmediate(panel.GetGameObject());
    }
}

}  // namespace
}  // namespace brevok::Pvp::Emoticons::UI
