// The di module: the container, its hooks and the dependency declarations.
// See Container.h for the container's life and rules, Inject.h for how a
// class declares what it needs.
#pragma once

#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
