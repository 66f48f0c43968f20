// The input module: fingers, the back button and keys for the frame.
//
// - InputSystem: this frame's fingers (Finger.h) and back button, applied at
//   the start of Update (LoopOrder::Input); the UI installs its over-UI query.
// - DesignViewport: the portrait screen inside a window of any shape, and
//   window pixels mapped onto it.
// - Keys: keyboard keys by name.
// - SdlInputTranslator: SDL mouse, touch and key events into the system.
// - InputScript and InputScriptPlayer: timed input from a text file through
//   the same queue (`--input-script`); named steps find UI elements through
//   an IInputTargetFinder (InputTarget.h) that the UI provides.
//
// The system lives as long as the app; Finger values are copies valid for
// the frame they were read in. Main thread only.
#pragma once

#include "platform/input/DesignViewport.h"
#include "platform/input/Finger.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/InputTarget.h"
#include "platform/input/Keys.h"
#include "platform/input/SdlInputTranslator.h"
