// What a quest asks the player to do, as plain data the game derives from: each derived type names
// one kind of requirement and carries its parameters. The runtime type of an entry selects the
// requirement behaviour that counts it.
#pragma once

#include <memory>
#include <string>

namespace Dravik::Quests {

class BaseRequirementData {
public:
    explicit BaseRequirementData(int targetRepeatCount) : _targetRepeatCount(targetRepeatCount) {}
    virtual ~BaseRequirementData() = default;

    [[nodiscard]] int TargetRepeatCount() const { return _targetRepeatCount; }
    // The kind's name: the last part of the requirement's saved-progress key.
    [[nodiscard]] virtual std::string GetSerializationKey() const = 0;
    // True when other is this object or has the same target count; derived types also compare
    // their own fields (and their type). False for null.
    [[nodiscard]] virtual bool Equals(const BaseRequirementData* other) const;
    // A deep copy, so that every spawned quest owns its data.
    [[nodiscard]] virtual std::shared_ptr<BaseRequirementData> Clone() const = 0;

protected:
    BaseRequirementData(const BaseRequirementData&) = default;
    BaseRequirementData& operator=(const BaseRequirementData&) = default;

private:
    int _targetRepeatCount = 0;
};

}  // namespace Dravik::Quests
