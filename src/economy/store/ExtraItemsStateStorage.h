// The saved claims of the extra items: "store.extra_items.state" holds {"CycleDate": the local day
// at 00:00:00 in the saved date form, "Groups": [{"GroupId", "ClaimedIndex"}]}. Every change is
// written at once. A record that cannot be used (bad JSON, a missing array, a bad date, an unknown
// group, a claimed index out of range, a repeated group) is logged and replaced by a fresh cycle.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/time/DateTime.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Store {

class ExtraItemsStateStorage {
public:
    static constexpr std::string_view Key = "store.extra_items.state";

    struct GroupState {
        std::string GroupId;
        int ClaimedIndex = 0;
    };

    explicit ExtraItemsStateStorage(platform::ISettingsStore& store) : _store(store) {}

    // Reads the record; an absent one starts {cycleDate, no groups}. False when the saved record
    // was refused (logged); the state is then empty for cycleDate and the caller resets it.
    // itemCount answers a group's item count, -1 for a group the config lacks.
    bool Load(const app::DateTime& cycleDate, const std::function<int(std::string_view)>& itemCount);
    [[nodiscard]] const app::DateTime& CycleDate() const { return _cycleDate; }
    [[nodiscard]] const std::vector<GroupState>& Groups() const { return _groups; }
    // The claimed index of a group; -1 when the record has no such group.
    [[nodiscard]] int GetClaimedIndex(std::string_view groupId) const;
    // False when the record has no such group.
    bool SetClaimedIndex(std::string_view groupId, int index);
    // Appends {groupId, 0} when missing and saves.
    void EnsureGroup(std::string_view groupId);
    // A new cycle with every group at 0, saved.
    void Reset(const app::DateTime& cycleDate, const std::vector<std::string>& groupIds);

private:
    void Write();

    platform::ISettingsStore& _store;
    app::DateTime _cycleDate;
    std::vector<GroupState> _groups;
};

}  // namespace brevok::Store
