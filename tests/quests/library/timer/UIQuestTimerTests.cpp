// The countdown label: the parameters it writes and how it walks down its texts.
#include <gtest/gtest.h>

#include <string>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "quests/library/panel/QuestPanelCollectionIdContainer.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/timer/UIQuestTimer.h"

namespace quests_tests {
namespace {

using Dravik::Quests::Timer::SerializableTimeSpan;
using Dravik::Quests::Timer::TimeLocalizationEntity;
using Dravik::Quests::Timer::UIQuestTimer;

std::string Parameter(const platform::Text& text, std::string_view name) {
    for (const auto& [existing, value] : text.Parameters()) {
        if (existing == name) {
            return value;
        }
    }
    return "<missing>";
}

class UIQuestTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _rig.Clock().now = Local(2026, 3, 5, 10, 0, 0);
        _rig.Container().BindInstance(_panelCollection);
        _rig.Start();
        _rig.Systems().Activate("daily_quest");
        platform::RegisterUiComponents(_registry, _injectors);
        UIQuestTimer::Register(_registry, _injectors);
        auto parsed = platform::Template::Parse(R"({"name": "timer", "components": [
            {"type": "Text", "fields": {"text": "--"}},
            {"type": "UIQuestTimer", "fields": {"localizeComponent": "."}}]})",
                                                "test/quest_timer");
        ASSERT_NE(parsed, nullptr);
        platform::Templates templates(_registry);
        platform::GameObject* made =
            templates.Instantiate(*parsed, _scene, nullptr,
                                  [this](platform::Component& c) { _injectors.Inject(c, _rig.Container()); });
        ASSERT_NE(made, nullptr);
        _text = made->GetComponent<platform::Text>();
        made->GetComponent<UIQuestTimer>()->SetLocalizationEntities({
            TimeLocalizationEntity({0, 1, 0, 0}, "Timer/HoursMinutes"),
            TimeLocalizationEntity({0, 0, 0, 0}, "Timer/MinutesSeconds"),
            TimeLocalizationEntity({1, 0, 0, 0}, "Timer/DaysHours"),
        });
    }

    // "term DAYS HOURS MINUTES SECONDS".
    std::string Shown() const {
        return _text->Term() + " " + Parameter(*_text, UIQuestTimer::DAYS) + " " +
               Parameter(*_text, UIQuestTimer::HOURS) + " " + Parameter(*_text, UIQuestTimer::MINUTES) + " " +
               Parameter(*_text, UIQuestTimer::SECONDS);
    }

    Dravik::Quests::QuestPanelCollectionIdContainer _panelCollection{"daily_quest"};
    QuestsLibraryRig _rig{{DailyCollection("daily_quest", {}, "04:00:00")}};
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::SceneManager _scenes{_rig.Stepper().Loop()};
    platform::Scene& _scene = _scenes.CreateScene("quests");
    platform::Text* _text = nullptr;
};

TEST_F(UIQuestTimerTest, StepsDownThroughItsTextsAndNeverUp) {
    struct Step {
        const char* name;
        app::DateTime now;
        const char* shown;
    };
    const Step steps[] = {
        {"18 h left", Local(2026, 3, 5, 10, 0, 0), "Timer/HoursMinutes 0 18 0 0"},
        {"a second over an hour", Local(2026, 3, 6, 2, 59, 59), "Timer/HoursMinutes 0 1 0 1"},
        {"59 min 59 s", Local(2026, 3, 6, 3, 0, 1), "Timer/MinutesSeconds 0 0 59 59"},
        {"the clock set back: the text stays", Local(2026, 3, 6, 0, 0, 0), "Timer/MinutesSeconds 0 4 0 0"},
        {"3 s", Local(2026, 3, 6, 3, 59, 57), "Timer/MinutesSeconds 0 0 0 3"},
        {"the reset: a day left, chosen anew", Local(2026, 3, 6, 4, 0, 0), "Timer/DaysHours 1 0 0 0"},
        {"then down again", Local(2026, 3, 6, 5, 0, 0), "Timer/HoursMinutes 0 23 0 0"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        _rig.Clock().now = step.now;
        _rig.Frame(2);
        EXPECT_EQ(Shown(), step.shown);
    }
}

TEST_F(UIQuestTimerTest, TheTemplateCanGiveTheTextsAndTheirThresholds) {
    auto parsed = platform::Template::Parse(R"({"name": "timer", "components": [
        {"type": "Text", "fields": {"text": "--"}},
        {"type": "UIQuestTimer", "fields": {"localizeComponent": ".", "thresholdSeconds": [86400, 3600, 0],
            "thresholdTerms": ["Timer/DaysHours", "Timer/HoursMinutes", "Timer/MinutesSeconds"]}}]})",
                                            "test/quest_timer_fields");
    ASSERT_NE(parsed, nullptr);
    platform::Templates templates(_registry);
    platform::GameObject* made = templates.Instantiate(
        *parsed, _scene, nullptr, [this](platform::Component& c) { _injectors.Inject(c, _rig.Container()); });
    ASSERT_NE(made, nullptr);
    _text = made->GetComponent<platform::Text>();

    _rig.Clock().now = Local(2026, 3, 6, 3, 0, 1);
    _rig.Frame(2);

    EXPECT_EQ(Shown(), "Timer/MinutesSeconds 0 0 59 59");
}

}  // namespace
}  // namespace quests_tests
