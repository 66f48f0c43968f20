// The in-memory settings store for tests; it lives in the platform layer so tools can use it too.
#pragma once

#include "platform/store/InMemorySettingsStore.h"

namespace testing_support {
using platform::InMemorySettingsStore;
}  // namespace testing_support
