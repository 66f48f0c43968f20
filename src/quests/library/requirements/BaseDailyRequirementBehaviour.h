// A requirement behaviour that counts each requirement at most once per local calendar day. A
// requirement counted today is inactive (the behaviour stops listening for it through
// DeactivateInternal) until the first tick of another day activates it again; the day of its last
// count is saved, so a restart the same day keeps it inactive. Disconnecting deletes the saved day,
// so a reconnected requirement (after a collection reset) is active at once.
#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "platform/di/Hooks.h"
#include "quests/library/requirements/BaseRequirementBehaviour.h"
#include "quests/library/requirements/DailyRequirementTimes.h"

namespace Dravik::Quests {

template <class T>
class BaseDailyRequirementBehaviour : public BaseRequirementBehaviour<T>, public platform::di::ITickable {
public:
    // A derived behaviour declares the three in its Inject list and passes them on.
    BaseDailyRequirementBehaviour(platform::ISettingsStore& store, QuestsDataSaver& saver,
                                  const AppInfo::IDateTimeProvider& clock)
        : _times(store, saver), _clock(clock), _lastDayNumber(clock.Now().Day()) {}

    // On a new local day, every inactive requirement becomes active again, the last one first.
    void Tick() override {
        const int today = _clock.Now().Day();
        if (today == _lastDayNumber) {
            return;
        }
        _lastDayNumber = today;
        while (!_inactiveWrappers.empty()) {
            QuestRequirementWrapper* requirement = _inactiveWrappers.back();
            _inactiveWrappers.pop_back();
            ActivateInternal(*_questRequirementsWithData.at(requirement), *requirement);
        }
    }

protected:
    // Start listening for this requirement.
    virtual void ActivateInternal(T& data, QuestRequirementWrapper& requirement) = 0;
    // Stop listening for it.
    virtual void DeactivateInternal(T& data, QuestRequirementWrapper& requirement) = 0;

    void InternalSubscribe(T& data, QuestRequirementWrapper& requirement) override {
        _questRequirementsWithData[&requirement] = &data;
        if (IsSameDate(_times.Read(requirement), _clock.Now())) {
            _inactiveWrappers.push_back(&requirement);
        } else {
            ActivateInternal(data, requirement);
        }
    }

    void InternalUnsubscribe(T& /*data*/, QuestRequirementWrapper& requirement) override {
        _inactiveWrappers.erase(std::remove(_inactiveWrappers.begin(), _inactiveWrappers.end(), &requirement),
                                _inactiveWrappers.end());
        _questRequirementsWithData.erase(&requirement);
        _times.Delete(requirement);
    }

    void OnRepeatCountIncreased(QuestRequirementWrapper& requirement) override {
        _inactiveWrappers.push_back(&requirement);
        DeactivateInternal(*_questRequirementsWithData.at(&requirement), requirement);
        _times.Write(requirement, _clock.Now());
    }

    // Requirements counted today, in the order they became inactive.
    [[nodiscard]] const std::vector<QuestRequirementWrapper*>& InactiveWrappers() const {
        return _inactiveWrappers;
    }

private:
    [[nodiscard]] static bool IsSameDate(const app::DateTime& a, const app::DateTime& b) {
        return a.Ticks() / app::DateTime::TicksPerDay == b.Ticks() / app::DateTime::TicksPerDay;
    }

    DailyRequirementTimes _times;
    const AppInfo::IDateTimeProvider& _clock;
    std::vector<QuestRequirementWrapper*> _inactiveWrappers;
    std::unordered_map<QuestRequirementWrapper*, T*> _questRequirementsWithData;
    int _lastDayNumber = 0;
};

}  // namespace Dravik::Quests
