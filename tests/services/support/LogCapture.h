#pragma once

#include "support/LogCapture.h"

namespace services_testing {
using testing_support::LogCapture;
}  // namespace services_testing
