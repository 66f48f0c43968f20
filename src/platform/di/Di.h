// The di module: the container, its hooks and the dependency declarations.
// See Container.h for the container's life and rules, Inject.h for how a
// class declares what it needs, ProjectContext.h for the project and scene
// containers, SceneBindings.h for bindings that make scene objects.
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "platform/di/ObjectContext.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneBindings.h"
