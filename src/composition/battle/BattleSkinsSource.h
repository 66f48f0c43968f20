// The battle views' reading of the owners' skins, over the skins manager: skin ids, and whether the
// owner has a leader skin and whether it carries an ability.
#pragma once

#include "battle/stats/IBattleSkinsSource.h"
#include "platform/di/Inject.h"
#include "skins/manager/SkinsManager.h"

namespace project {

class BattleSkinsSource final : public brevok::Gameplays::IBattleSkinsSource {
public:
    using Interfaces = platform::di::Interfaces<brevok::Gameplays::IBattleSkinsSource>;
    using Inject = platform::di::Inject<brevok::Skins::ISkinsDataSource&>;
    explicit BattleSkinsSource(brevok::Skins::ISkinsDataSource& skins) : _skins(skins) {}

    [[nodiscard]] brevok::Gameplays::BattleSkinLook GetSkinLook(app::PlayerType owner) override {
        const brevok::Skins::PlayerSkinsModel& model = _skins.GetSkinsDataByPlayer(owner);
        brevok::Gameplays::BattleSkinLook look;
        if (model.BuildingSkin) {
            look.BuildingSkin = model.BuildingSkin->Id();
        }
        if (model.FighterSkin) {
            look.FighterSkin = model.FighterSkin->Id();
        }
        if (model.LeaderSkin) {
            look.LeaderSkin = model.LeaderSkin->Id();
        }
        look.HasLeaderSkin = model.LeaderSkin != nullptr;
        look.LeaderHasAbility = model.LeaderSkin != nullptr && model.LeaderSkin->HasAbility();
        return look;
    }

private:
    brevok::Skins::ISkinsDataSource& _skins;
};

}  // namespace project
