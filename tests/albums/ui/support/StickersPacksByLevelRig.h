// Packs by wins as the game binds them, over the albums' packs rig (the real pack queue and album
// record on a save-counting store) and a headless UI: the shipped view template instantiated and
// injected, the screen locker and pack collect popups spawned from their shipped templates (a name
// may be set to fail), and the battle's stop event with a level controller whose mode the test sets.
// Content: sets "set_0".."set_1", the pack "pack_a" and "pack_b" of one style, the targets given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/core/support/AlbumsPacksRig.h"
#include "battle/levels/ILevelController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/di/ObjectContext.h"
#include "platform/ui/SignalService.h"
#include "support/HeadlessUi.h"

namespace brevok::App::Albums::StickersPacksByLevel {
class UIStickersPacksByLevel;
}

namespace albums_ui_testing {

namespace Albums = brevok::App::Albums;

class FakeLevels final : public brevok::Gameplays::ILevelController {
public:
    [[nodiscard]] brevok::Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] brevok::Gameplays::EGameMode GameMode() const override { return mode; }
    brevok::Gameplays::EGameMode mode = brevok::Gameplays::EGameMode::MAIN_SAGA;
};

// Spawns the popups of the rig's registry from their templates, injected from the rig's container;
// a spawn of the name in failOn throws.
class RigPopupSpawner final : public brevok::Menu::IGamePopupDiSpawnService {
public:
    platform::Popup* SpawnPopup(std::string_view popupName, bool withInjection) override;
    platform::Popup* ShowPopup(std::string_view popupName, bool withInjection) override;
    using IPopupDiSpawnService::SpawnPopup;

    platform::UiSystem* ui = nullptr;
    platform::GameObject* parent = nullptr;
    platform::di::Container* container = nullptr;
    std::string failOn;
    std::vector<std::string> spawned;
};

class StickersPacksByLevelRig : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    using Entries = std::vector<Albums::StickersPacksByLevelWinsConfig::EntryData>;

    StickersPacksByLevelRig();
    ~StickersPacksByLevelRig() override;

    // Starts everything with the wins targets; an album holding progress is current when hasAlbum.
    void Build(Entries targets, Albums::StickersPacksByLevelWinsRuntimeData progress, bool hasAlbum = true);
    template <class T>
    T& Get() {
        return _packs->Get<T>();
    }
    // Album 1 of the rig's two sets with that progress.
    [[nodiscard]] Albums::AlbumRuntimeData MakeAlbum(
        Albums::StickersPacksByLevelWinsRuntimeData progress) const;
    // A new view of the shipped template under the canvas, injected (it joins the registry).
    Albums::StickersPacksByLevel::UIStickersPacksByLevel* AddView();
    [[nodiscard]] static std::string Counter(
        const Albums::StickersPacksByLevel::UIStickersPacksByLevel& view);
    [[nodiscard]] static float Bar(const Albums::StickersPacksByLevel::UIStickersPacksByLevel& view);
    // A screen locker is up (shown or showing).
    [[nodiscard]] bool IsScreenLocked() const;
    [[nodiscard]] Albums::StickersPacksByLevelWinsRuntimeData Progress();
    [[nodiscard]] albums_testing::AlbumsPacksRig& Packs() { return *_packs; }
    // The window turn "stickers_packs_by_level" of the menu's queue.
    [[nodiscard]] brevok::Menu::IOrderedShowWindow& Window();

    RigPopupSpawner popups;
    FakeLevels levels;
    platform::SignalService signals{_stepper.Clock()};
    brevok::Gameplays::EventUIDispatcher dispatcher{signals};
    brevok::Gameplays::BattleClock battleClock{_stepper.Loop()};
    brevok::Gameplays::GameplayStateController gameplay{dispatcher, _stepper.Loop(), battleClock};
    platform::di::ObjectContext objects;

private:
    std::unique_ptr<albums_testing::AlbumsPacksRig> _packs;
    platform::di::Container* _container = nullptr;
};

}  // namespace albums_ui_testing
