/*
 * Declares the input types so headers can name them without their definitions.
 */
#pragma once
namespace platform {
class DesignViewport;
class InputScript;
class InputScriptPlayer;
class InputSystem;
class SdlInputTranslator;
struct Finger;
struct InputEvent;
struct InputScriptStep;
}  // namespace platform
