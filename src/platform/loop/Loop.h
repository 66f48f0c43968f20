// The loop module: the frame loop and its phases. See FrameLoop.h.
#pragma once
#include "platform/loop/FrameLoop.h"
