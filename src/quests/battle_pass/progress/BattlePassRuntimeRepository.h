// Reads and writes the running season's record under "battle_pass.runtime". Write only sets the
// text (it is committed by the next store Save, so a caller can commit it together with a grant);
// Save sets and commits. Main thread.
#pragma once

#include "platform/di/Inject.h"
#include "quests/battle_pass/progress/BattlePassRuntimeData.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::BattlePass {

class BattlePassRuntimeRepository {
public:
    static constexpr const char* SaveKey = "battle_pass.runtime";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit BattlePassRuntimeRepository(platform::ISettingsStore& store) : _store(store) {}
    BattlePassRuntimeRepository(const BattlePassRuntimeRepository&) = delete;
    BattlePassRuntimeRepository& operator=(const BattlePassRuntimeRepository&) = delete;

    // True with the parsed record when the key exists and parses; otherwise the all-zero record and
    // false (a text that does not parse is logged).
    bool TryLoad(BattlePassRuntimeData& data) const;
    void Write(const BattlePassRuntimeData& data);
    void Save(const BattlePassRuntimeData& data);
    // Commits what was written.
    void Commit();

private:
    platform::ISettingsStore& _store;
};

}  // namespace brevok::BattlePass
