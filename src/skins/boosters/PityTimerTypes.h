// The pity-timer roller's records: the items of one open (id, weight, pity limit), the request, one
// counter per item (opens since the item was last awarded) and a pool's saved snapshot.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brevok::Boosters {

struct PityItemInput {
    std::string Id;
    int Weight = 0;
    // 0 or less: no pity timer.
    int PityLimit = 0;
    [[nodiscard]] bool UsePityTimer() const { return PityLimit > 0; }
};

struct PityOpenRequest {
    std::string PoolId;
    int RollsCount = 0;
    std::vector<PityItemInput> Items;
    // The first item with the id, -1 when none.
    [[nodiscard]] int IndexOfId(std::string_view id) const;
};

class CounterEntry {
public:
    CounterEntry() = default;
    CounterEntry(std::string id, int value) : _id(std::move(id)), _value(value) {}
    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] int Value() const { return _value; }
    void Increment() { ++_value; }
    void Reset() { _value = 0; }

private:
    std::string _id;
    int _value = 0;
};

class PityStateSnapshot {
public:
    [[nodiscard]] std::vector<std::shared_ptr<CounterEntry>>& CounterEntries() { return _counterEntries; }
    [[nodiscard]] const std::vector<std::shared_ptr<CounterEntry>>& CounterEntries() const {
        return _counterEntries;
    }
    // The snapshot's own entry (changes to it change the snapshot), or a new unattached one at 0.
    [[nodiscard]] std::shared_ptr<CounterEntry> GetCounterById(std::string_view id) const;

    // {"_counterEntries": [{"_id", "_value"}]}.
    [[nodiscard]] std::string ToJson() const;
    // False (out untouched) for a text that is not that record.
    [[nodiscard]] static bool TryFromJson(std::string_view text, PityStateSnapshot& out, std::string& error);

private:
    std::vector<std::shared_ptr<CounterEntry>> _counterEntries;
};

struct PityOpenContext {
    const PityOpenRequest* OpenRequest = nullptr;
    std::vector<std::shared_ptr<CounterEntry>> ItemCounters;

    [[nodiscard]] const std::vector<PityItemInput>& Items() const { return OpenRequest->Items; }
    [[nodiscard]] int TargetRollsCount() const { return OpenRequest->RollsCount; }
    [[nodiscard]] CounterEntry* GetPityCounterById(std::string_view id) const;
    [[nodiscard]] int GetPityCountById(std::string_view id) const;
    [[nodiscard]] int IndexOfId(std::string_view id) const { return OpenRequest->IndexOfId(id); }
};

}  // namespace brevok::Boosters
