// A group config of the given type and id with one text pair ("T", "B"), for tests of one group's
// condition.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "services/notifications/game/groups/BaseGameNotificationGroupConfig.h"

namespace notifications_testing {

template <class Config>
std::shared_ptr<Config> OneTextGroupConfig(const std::string& notificationType) {
    auto config = std::make_shared<Config>();
    EXPECT_TRUE(Dravik::Notifications::BaseGameNotificationGroupConfig::TryLoad(
        {{"notificationType", notificationType},
         {"textsConfigs", {{{"titleLocalizedString", "T"}, {"bodyLocalizedString", "B"}}}}},
        "test", *config));
    return config;
}

}  // namespace notifications_testing
