// A headless UI for the PvP battle's emoticons: the emoji relay over a small pictures config, the
// bubbles' services (skins without models, the PvP rig's player, opponents and generator), a level
// controller in PvP mode and the emoticons' components registered, all in one container.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/stats/ISkinsManager.h"
#include "battle/support/BattleFakes.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/emoticons/PvpEmoticonsConfig.h"
#include "pvp/matches/emoticons/PvpEmoticonsController.h"
#include "pvp/matches/emoticons/ui/PvpEmoticonsUiComponents.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/support/PvpRig.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/SkinRarityStyles.h"
#include "support/HeadlessUi.h"

namespace brevok::Pvp::Emoticons::UI::testing {

// One object answers for both skin interfaces, with the same default models whichever player is
// asked for. It reports itself initialized from the start.
class NoSkins final : public Skins::ISkinsDataSource, public Gameplays::ISkinsManager {
public:
    [[nodiscard]] const Skins::PlayerSkinsModel& GetSkinsDataByPlayer(app::PlayerType) override { return _skins; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(app::PlayerType) override {
        return _color;
    }

private:
    Skins::PlayerSkinsModel _skins;
    Gameplays::PlayerColorSkinModel _color;
};

// The menu's click sound is not part of these tests.
class SoundOnClickStandIn final : public platform::Component {
public:
    // Templates set this field by name, so it is registered under the name SoundOnClick and holds
    // the value without playing anything.
    std::string soundGroup;
};

// The constructor registers the components, fills the pictures and binds the services into one
// container. Tests then build a bubble with Make from template text or with MakeShipped from a
// key, and both inject the new components from that container. Since the bound objects are the
// fixture's own members, a test can drive _emoticons or _active and see the bubble respond to the
// same instances.
class EmoticonsUiFixture : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    EmoticonsUiFixture() : HeadlessUi("pvp_battle") {
        // Templates find component types through _registry, so all registrations have to be done
        // before the first Make or MakeShipped.
        Inventory::RegisterInventoryUiComponents(_registry, _injectors);
        RegisterPvpEmoticonsUiComponents(_registry, _injectors);
        _registry.Register<SoundOnClickStandIn>("SoundOnClick").Field("soundGroup", &SoundOnClickStandIn::soundGroup);
        // HAPPY has one picture and SAD has an entry with no pictures, so a test can cover both a
        // drawable emoji and a known one with nothing to draw.
        _pictures._emojiConfigs = {PvpEmojiConfig(EPvpEmoji::HAPPY, {"images/ui/pvp/emoji/happy.png"}),
                                   PvpEmojiConfig(EPvpEmoji::SAD, {})};
        // The context holds plain pointers to the scene, assets and injectors of the HeadlessUi
        // base, which is built before this fixture's members and destroyed after them.
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        _container.SetObjectContext(&_objects);
        _container.BindInstance(_emoticons);
        _container.BindInstance(_pictures);
        // The same object is bound twice, once under each interface, because a component asks for
        // the interface and not for NoSkins.
        _container.BindInstance<Skins::ISkinsDataSource>(_skins);
        _container.BindInstance<Gameplays::ISkinsManager>(_skins);
        _container.BindInstance(_styles);
        _container.BindInstance(_player);
        _container.BindInstance(*_rig.enemies);
        _container.BindInstance(_active);
        _container.BindInstance(_rig.random);
        _container.BindInstance(_ui);
        _container.BindInstance(_tweens);
        _levels.Mode = Gameplays::EGameMode::PVP;
        _container.BindInstance<Gameplays::ILevelController>(_levels);
        // The opponent must be stored first: its new id is what ties the Second player to it in
        // the active list.
        _enemyId = _rig.AddEnemy(120);
        _active.SetActiveEnemies({{app::PlayerType::Second, _enemyId, 1}});
    }
    // Everything made hangs under the canvas and may hold references to bound members. Destroying
    // it in the destructor's body removes those objects while the container, rig and controllers
    // still exist.
    ~EmoticonsUiFixture() override { platform::DestroyImmediate(_canvas.GetGameObject()); }

    // An instance of the template text under the canvas, injected from the container.
    platform::GameObject& Make(const std::string& text) {
        // The parsed template is kept in a member, so it outlives this call. A second Make
        // replaces it.
        _template = platform::Template::Parse(text, "test template");
        platform::Templates templates(_registry);
        // Instantiate calls back for the components it makes, and each is given its services
        // there, before the test gets the object.
        platform::GameObject* made = templates.Instantiate(
            *_template, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        EXPECT_NE(made, nullptr);
        return *made;
    }
    // A shipped template under the canvas.
    platform::GameObject& MakeShipped(const char* key) {
        // The UI looks the template up by its key, and passing the container makes it inject from
        // the same services as Make.
        platform::GameObject* made = _ui.Instantiate(key, _canvas.GetGameObject(), &_container);
        EXPECT_NE(made, nullptr) << key;
        return *made;
    }

    // The rig comes first because _player below takes its store, names and tools. In the same way
    // _pictures must stay above _emoticons.
    Pvp::testing::PvpRig _rig;
    PvpEmoticonsConfig _pictures;
    PvpEmoticonsController _emoticons{_pictures};
    NoSkins _skins;
    Skins::SkinsRarityStylesConfig _styles;
    PvpPlayerDataController _player{_rig.store, _rig.names, _rig.namesConfig, _rig.tools};
    PvpActiveEnemiesController _active;
    battle_testing::FakeLevelController _levels;
    int _enemyId = 0;
    platform::di::ObjectContext _objects;
    platform::di::Container _container;
    std::shared_ptr<const platform::Template> _template;
};

}  // namespace brevok::Pvp::Emoticons::UI::testing
