// The devpanel module: the developer panel drawn over the game.
//
// - DevToolConfig, DevToolModel, DevToolData: its start flags, live state and areas.
// - DevToolController: the nested states (active > visible > GUI active > shown)
//   and the tabs of page callbacks; DevToolView: its GUI passes and input blocker.
// - BaseDevToolHandler: a page; bind one with
//   `container.Bind<BaseDevToolHandler>().To<MyDevTool>().AsSingle();`,
//   DevToolPages runs the hooks of every bound page.
// - DevToolAssetInstaller: binds nothing as shipped; with a config and a view
//   (brevok --dev-panel) binds the panel and runs its module installers.
// - DevToolController::PressButton: a scripted press of a page's button by tab,
//   page and label (DevToolButtonPress lays the pages out without drawing).
// - GUIFoldout: a page's fold-out header ("▼ Title" / "▶ Title").
// - IDevToolGui: what pages draw with; ImGuiDevToolGui, ImGuiSdlRenderer and
//   DevPanelOverlay put it on Dear ImGui in an SDL window.
//
// The view (and the overlay owning it) outlive the container that binds the
// panel; pages live as long as that container. Main thread only.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/BaseDevToolModuleInstaller.h"
#include "platform/devpanel/DevToolAssetInstaller.h"
#include "platform/devpanel/DevToolButtonPress.h"
#include "platform/devpanel/DevToolConfig.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolModel.h"
#include "platform/devpanel/DevToolPages.h"
#include "platform/devpanel/DevToolView.h"
#include "platform/devpanel/DevToolsGUIExtensions.h"
#include "platform/devpanel/GUIFoldout.h"
#include "platform/devpanel/IDevToolGui.h"
