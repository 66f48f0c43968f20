// Forward declarations of the devpanel module.
#pragma once

namespace platform {

class BaseDevToolHandler;
class BaseDevToolModuleInstaller;
class DevPanelOverlay;
class DevToolAssetInstaller;
class DevToolConfig;
class DevToolController;
class DevToolView;
class GUIFoldout;
class IDevToolGui;
struct DevToolData;
struct DevToolModel;
struct DevToolScreen;

}  // namespace platform
