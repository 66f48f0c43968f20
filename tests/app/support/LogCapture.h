#pragma once

#include "support/LogCapture.h"

namespace app::tests {
using testing_support::LogCapture;
}  // namespace app::tests
