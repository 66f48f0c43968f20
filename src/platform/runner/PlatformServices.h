// The platform services of one run: built by the runner before the app,
// destroyed after it, and handed to whatever builds the app.
//
// The input system runs at the start of every Update and the draw queue is
// flushed at every EndOfFrame once the runner has attached them. References
// to these members stay valid for the whole run. Main thread only.
#pragma once

#include "platform/async/TaskScheduler.h"
#include "platform/core/Clock.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/runner/DeviceSettings.h"

namespace platform {

struct PlatformServices {
    PlatformServices() = default;
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    Clock clock;
    FrameLoop loop{clock};
    // Installed as the main thread's scheduler by the runner: tasks resume in its Update tick.
    TaskScheduler scheduler{loop};
    InputSystem input;
    SortingLayers layers;
    TextureCache textures;
    TextSystem text;
    DrawQueue draw;
    // Saved by the runner after each frame is presented.
    ScreenCapture capture;
    DeviceSettings device;
};

}  // namespace platform
