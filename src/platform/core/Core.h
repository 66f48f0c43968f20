// The core module: log, events, clock, random numbers, state digests and UTF-8. See each header's
// contract; everything here is usable before any container exists.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RandomScope.h"
#include "platform/core/StateDigest.h"
#include "platform/core/Text.h"
#include "platform/core/Utf8.h"
