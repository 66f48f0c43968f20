// The bubbles over the PvP battle on a headless UI: one bubble at a time, senders by name, and the
// senders and emoji that show nothing.
#include "pvp/matches/emoticons/ui/UIPvpGameplayEmoticonsPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/stats/ISkinsManager.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/emoticons/PvpEmoticonsConfig.h"
#include "pvp/matches/emoticons/PvpEmoticonsController.h"
#include "pvp/matches/emoticons/ui/PvpEmoticonsUiComponents.h"
#include "pvp/matches/emoticons/ui/UIPvpGameplayPlayerEmojiItem.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/support/PvpRig.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/SkinRarityStyles.h"
#include "support/HeadlessUi.h"

namespace brevok::Pvp::Emoticons::UI {
namespace {

using app::PlayerType;

class NoSkins final : public Skins::ISkinsDataSource, public Gameplays::ISkinsManager {
public:
    [[nodiscard]] const Skins::PlayerSkinsModel& GetSkinsDataByPlayer(PlayerType) override { return _skins; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(PlayerType) override {
        return _color;
    }

private:
    Skins::PlayerSkinsModel _skins;
    Gameplays::PlayerColorSkinModel _color;
};

// The bubbles panel alone, with the given flags; the bubble is the shipped one.
std::string PanelTemplate(bool showPlayer, bool showEnemies) {
    return std::string(R"({"name": "Bubbles", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [680, 170]}},
        {"type": "UIPvpGameplayEmoticonsPanel", "fields": {"itemsContainer": ".",
            "emojiItemTemplate": "ui/pvp/emoji_bubble", "showPlayerEmoticons": )") +
           (showPlayer ? "true" : "false") + R"(, "showEnemyEmoticons": )" + (showEnemies ? "true" : "false") +
           "}}]}";
}

class UIPvpGameplayEmoticonsPanelTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    UIPvpGameplayEmoticonsPanelTest() : HeadlessUi("pvp_battle") {
        Inventory::RegisterInventoryUiComponents(_registry, _injectors);
        RegisterPvpEmoticonsUiComponents(_registry, _injectors);
        _pictures._emojiConfigs = {PvpEmojiConfig(EPvpEmoji::HAPPY, {"images/ui/pvp/emoji/happy.png"}),
                                   PvpEmojiConfig(EPvpEmoji::SAD, {})};
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        _container.SetObjectContext(&_objects);
        _container.BindInstance(_emoticons);
        _container.BindInstance(_pictures);
        _container.BindInstance<Skins::ISkinsDataSource>(_skins);
        _container.BindInstance<Gameplays::ISkinsManager>(_skins);
        _container.BindInstance(_styles);
        _container.BindInstance(_player);
        _container.BindInstance(*_rig.enemies);
        _container.BindInstance(_active);
        _container.BindInstance(_rig.random);
        _container.BindInstance(_ui);
        _container.BindInstance(_tweens);
        _enemyId = _rig.AddEnemy(120);
        _active.SetActiveEnemies({{PlayerType::Second, _enemyId, 1}});
    }
    ~UIPvpGameplayEmoticonsPanelTest() override { platform::DestroyImmediate(_canvas.GetGameObject()); }

    UIPvpGameplayEmoticonsPanel& MakePanel(bool showPlayer, bool showEnemies) {
        _template = platform::Template::Parse(PanelTemplate(showPlayer, showEnemies), "test panel");
        platform::Templates templates(_registry);
        platform::GameObject* panel = templates.Instantiate(
            *_template, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        EXPECT_NE(panel, nullptr);
        return *panel->GetComponent<UIPvpGameplayEmoticonsPanel>();
    }
    [[nodiscard]] static int Bubbles(const UIPvpGameplayEmoticonsPanel& panel) {
        int count = 0;
        const platform::GameObject& root = panel.GetGameObject();
        for (int i = 0; i < root.ChildCount(); ++i) {
            count += root.GetChild(i)->IsDestroyed() ? 0 : 1;
        }
        return count;
    }

    testing::PvpRig _rig;
    PvpEmoticonsConfig _pictures;
    PvpEmoticonsController _emoticons{_pictures};
    NoSkins _skins;
    Skins::SkinsRarityStylesConfig _styles;
    PvpPlayerDataController _player{_rig.store, _rig.names, _rig.namesConfig, _rig.tools};
    PvpActiveEnemiesController _active;
    int _enemyId = 0;
    platform::di::ObjectContext _objects;
    platform::di::Container _container;
    std::shared_ptr<const platform::Template> _template;
};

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
    EXPECT_NE(second, first);
    EXPECT_EQ(second->PlayerName(), _player.Nickname());
    EXPECT_EQ(Bubbles(panel), 2) << "the first bubble plays its short hide";
    Frame(30);
    EXPECT_EQ(Bubbles(panel), 1);
    EXPECT_EQ(panel.ActiveItem(), second);
    // Its own show ends it: 0.3 s in, 2 s shown, 0.3 s out.
    Frame(150);
    EXPECT_EQ(panel.ActiveItem(), nullptr);
    EXPECT_EQ(Bubbles(panel), 0);
}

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
        PvpRandom before = _rig.random;

        _emoticons.SendEmoji(c.owner, c.emoji);
        Frame();

        EXPECT_EQ(panel.ActiveItem() != nullptr, c.shown);
        // A shown bot's emoji picks one of its drawings.
        if (!c.shown) {
            EXPECT_EQ(_rig.random.State(), before.State());
        } else {
            EXPECT_EQ(panel.ActiveItem()->PlayerName(), "Third");
            before.NextRaw();
            EXPECT_EQ(_rig.random.State(), before.State());
        }
        platform::DestroyImmediate(panel.GetGameObject());
    }
}

}  // namespace
}  // namespace brevok::Pvp::Emoticons::UI
