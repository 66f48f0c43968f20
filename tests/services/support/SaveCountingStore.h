#pragma once

#include "support/SaveCountingStore.h"

namespace services_testing {
using testing_support::SaveCountingStore;
}  // namespace services_testing
