// The quest config's lookups and the sheet's requirement replacement.
#include <gtest/gtest.h>

#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/library/support/QuestsLibraryRig.h"

namespace quests_tests {
namespace {

using Dravik::Quests::QuestConfig;

TEST(QuestConfigTest, EqualRequirementsKeepTheirObjectsAndOthersReplaceThem) {
    QuestConfig quest = Quest("q", {std::make_shared<KillData>(3), std::make_shared<LoginData>(1)});
    // The address identifies the original object. The quest outlives the loop, so the address
    // cannot be reused by a newer requirement.
    const auto* kept = quest.RequirementsToComplete()[0].get();
    struct Case {
        const char* name;
        QuestConfig::Requirements requirements;
        bool replaced;
    };
    // The equal case uses new objects with the same values, so the comparison must go by content
    // and not by pointer. A different target, a shorter list or a null entry each count as a
    // change.
    const Case cases[] = {
        {"equal", {std::make_shared<KillData>(3), std::make_shared<LoginData>(1)}, false},
        {"another target", {std::make_shared<KillData>(4), std::make_shared<LoginData>(1)}, true},
        {"shorter", {std::make_shared<KillData>(3)}, true},
        {"a null entry", {std::make_shared<KillData>(3), nullptr}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain copy shares its requirement objects with the original, which is what makes the
        // comparison with the kept address meaningful.
        QuestConfig copy = quest;
        copy.SetRequirementsToComplete(c.requirements);
        EXPECT_EQ(copy.RequirementsToComplete()[0].get() != kept, c.replaced);
        // The null entry still counts towards the size, so only the shorter list ends with one
        // requirement.
        EXPECT_EQ(copy.RequirementsToComplete().size(), c.requirements.size() == 1 ? 1u : 2u);
    }
}

TEST(QuestConfigTest, ACloneOwnsItsDataAndLookupIsCaseSensitive) {
    auto collection = DailyCollection("daily_quest", {Quest("Win_3", {std::make_shared<KillData>(3)})});
    QuestConfig* found = nullptr;

    EXPECT_FALSE(collection.TryGetConfig("win_3", found));
    EXPECT_EQ(found, nullptr);
    ASSERT_TRUE(collection.TryGetConfig("Win_3", found));
    // Unlike a plain copy, a clone gets requirement objects of its own, different in address but
    // equal in content.
    const QuestConfig clone = found->Clone();
    EXPECT_NE(clone.RequirementsToComplete()[0].get(), found->RequirementsToComplete()[0].get());
    EXPECT_TRUE(clone.RequirementsToComplete()[0]->Equals(found->RequirementsToComplete()[0].get()));
}

}  // namespace
}  // namespace quests_tests
