// Activating a collection: the hook order across modules, once per collection, and a failed
// activation that leaves the collection inactive.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "quests/library/model/QuestsContainer.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/systems/QuestSystemsController.h"

namespace Dravik::Quests {
namespace {

class RecordingModule final : public IQuestModule,
                              public IQuestInitializableModule,
                              public IQuestDisposableModule {
public:
    RecordingModule(std::string name, std::vector<std::string>& calls)
        : _name(std::move(name)), _calls(calls) {}
    void InitializeSystem(const std::string& id) override { Record("init", id); }
    void Activate(const std::string& id) override {
        Record("activate", id);
        if (failOn == id) {
            throw std::logic_error("refused");
        }
    }
    void Deactivate(const std::string& id) override { Record("deactivate", id); }
    void DisposeSystem(const std::string& id) override { Record("dispose", id); }

    std::string failOn;

private:
    void Record(const char* what, const std::string& id) { _calls.push_back(_name + " " + what + " " + id); }
    std::string _name;
    std::vector<std::string>& _calls;
};

TEST(QuestSystemsControllerTest, EveryModuleInitializesBeforeAnyActivatesAndEachCollectionOpensOnce) {
    std::vector<std::string> calls;
    RecordingModule a("a", calls);
    RecordingModule b("b", calls);
    QuestSystemsController controller({&a, &b}, {&a, &b}, {&a, &b});
    std::vector<std::string> announced;
    controller.QuestSystemStateChanged.Subscribe(
        [&](const std::string& id, bool active) { announced.push_back(id + (active ? " on" : " off")); });

    controller.Activate("daily");
    controller.Activate("daily");
    controller.Deactivate("daily");
    controller.Deactivate("daily");

    EXPECT_EQ(calls, (std::vector<std::string>{"a init daily", "b init daily", "a activate daily",
                                               "b activate daily", "a deactivate daily", "b deactivate daily",
                                               "a dispose daily", "b dispose daily"}));
    EXPECT_EQ(announced, (std::vector<std::string>{"daily on", "daily off"}));
    EXPECT_FALSE(controller.IsActive("never"));
}

TEST(QuestSystemsControllerTest, AModuleThatFailsLeavesTheCollectionInactiveAndUnannounced) {
    std::vector<std::string> calls;
    RecordingModule a("a", calls);
    a.failOn = "daily";
    QuestSystemsController controller({&a}, {&a}, {&a});
    int announced = 0;
    controller.QuestSystemStateChanged.Subscribe([&](const std::string&, bool) { ++announced; });

    EXPECT_THROW(controller.Activate("daily"), std::logic_error);

    EXPECT_FALSE(controller.IsActive("daily"));
    EXPECT_EQ(announced, 0);
}

TEST(QuestSystemsControllerTest, TheSpawnerFindsItsCollectionIgnoringCaseAndOnlyOnce) {
    quests_tests::QuestsLibraryRig rig{
        {quests_tests::DailyCollection("daily_quest", {quests_tests::Quest("q", {})}),
         quests_tests::DailyCollection("Twice", {}), quests_tests::DailyCollection("twice", {})}};
    rig.Start();

    rig.Systems().Activate("daily_quest");
    rig.Systems().Activate("daily_quest");
    EXPECT_ANY_THROW(rig.Systems().Activate("missing"));

    EXPECT_EQ(rig.Quests().GetAllByType("daily_quest").size(), 1u);
    EXPECT_FALSE(rig.Systems().IsActive("missing"));
}

}  // namespace
}  // namespace Dravik::Quests
