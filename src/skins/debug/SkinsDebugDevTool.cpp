/*
 * Draws the developer page that edits the forced skins held by PlayersSkinsDebugDataProvider. Each
 * draw works straight on that shared config: the master switch, then the element of the chosen
 * owner, then a row per skin kind. The controls return the new value, which is written back in the
 * same pass, so there is no separate save step. The skins manager is touched only to show what it
 * holds now and, on the apply button, to select the player's skins again.
 */
#include "skins/debug/SkinsDebugDevTool.h"

#include <string>
#include <vector>

#include "app/types/PlayerTypeExtensions.h"
#include "platform/devpanel/IDevToolGui.h"
#include "skins/debug/PlayersSkinsDebugDataProvider.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace brevok::Skins {

namespace {

// One row of the page: the skins of one kind as a grid (first cell "own" keeps the owner's skin)
// and the level with - and + buttons.
template <class TSkin>
void DrawSkinRow(platform::IDevToolGui& gui, const Quenby::SkinSystem::SkinsConfigsCollection& collection,
                 const char* kind, PlayerSkinDebugConfig<TSkin>& config) {
    std::vector<std::string> ids{"own"};
    // Parallel to ids: the cell index picks from both lists, so they must grow together. Cell 0 is
    // null, which the provider reads as "keep the owner's own skin and level".
    std::vector<const TSkin*> skins{nullptr};
    int selected = 0;
    for (const auto& skin : collection.Skins()) {
        if (const auto* typed = dynamic_cast<const TSkin*>(skin.get())) {
            if (typed == config._skin) {
                // Taken before the push, so it is the index this skin is about to get: the first
                // skin of the kind finds only "own" in the list and gets 1. A forced skin that is
                // not in the collection leaves 0 selected, and the override is then cleared below.
                selected = static_cast<int>(ids.size());
            }
            ids.push_back(typed->Id());
            skins.push_back(typed);
        }
    }
    gui.Label(kind);
    selected = gui.SelectionGrid(selected, ids, 4);
    config._skin = skins[static_cast<std::size_t>(selected)];
    gui.BeginHorizontal();
    if (gui.Button(std::string(kind) + " LEVEL -", config._skinLevel > 1)) {
        --config._skinLevel;
    }
    gui.Label("Level " + std::to_string(config._skinLevel));
    if (gui.Button(std::string(kind) + " LEVEL +")) {
        ++config._skinLevel;
    }
    gui.EndHorizontal();
}

}  // namespace

SkinsDebugDevTool::SkinsDebugDevTool(platform::DevToolController* controller,
                                     PlayersSkinsDebugDataProvider& debug,
                                     Quenby::SkinSystem::SkinsConfigsCollection& collection,
                                     SkinsManager& manager)
    : BaseDevToolHandler(controller, Tab, Title, true, false),
      _debug(debug),
      _collection(collection),
      _manager(manager) {}

void SkinsDebugDevTool::DrawGUI(platform::IDevToolGui& gui) {
    PlayersSkinsDebugConfig& config = _debug.Config();
    config._isEnabled = gui.Toggle(config._isEnabled, ForceSkins);

    const auto& names = app::PlayerTypeExtensions::ALL_PLAYERS_NAMES;
    const std::vector<std::string> owners(names.begin(), names.end());
    _owner = gui.SelectionGrid(_owner, owners, 3);
    // The grid index is cast straight to the enum, so the names must stand in the order of the
    // PlayerType values, counted from 0.
    const auto owner = static_cast<app::PlayerType>(_owner);
    PlayerSkinsDebugConfig* element = config.FindConfig(owner);
    // Merely viewing an owner adds its element. It starts disabled and without skins, so it
    // changes nothing until toggled. The pointer is taken after the push, since growing the vector
    // may move the elements.
    if (element == nullptr) {
        config._skinsDebugConfigs.push_back({});
        element = &config._skinsDebugConfigs.back();
        element->_owner = owner;
    }
    element->_isEnabled =
        gui.Toggle(element->_isEnabled, "Override " + owners[static_cast<std::size_t>(_owner)]);
    DrawSkinRow(gui, _collection, "BUILDING", element->_buildingSkinConfig);
    DrawSkinRow(gui, _collection, "FIGHTER", element->_fighterSkinConfig);
    DrawSkinRow(gui, _collection, "LEADER", element->_leaderSkinConfig);

    // Read from the manager, not from the config edited above, so the line tells what is in force
    // and not what is merely chosen.
    const PlayerSkinsModel& current = _manager.GetSkinsDataByPlayer(owner);
    gui.Label(std::string("Now: ") + (current.BuildingSkin ? current.BuildingSkin->Id() : "-") + " " +
              std::to_string(current.BuildingSkinLevel) + ", " +
              (current.FighterSkin ? current.FighterSkin->Id() : "-") + " " +
              std::to_string(current.FighterSkinLevel) + ", " +
              (current.LeaderSkin ? current.LeaderSkin->Id() : "-") + " " +
              std::to_string(current.LeaderSkinLevel));
    if (gui.Button(Apply)) {
        _manager.SelectPlayerSkins();
    }
}

}  // namespace brevok::Skins
