// The anim module: small animation state machines for scene objects.
//
// AnimatorDefinition holds the authored data (loaded from JSON, docs/formats/animator.md, or
// built in code); AnimatorController compiles it once and is shared by every Animator playing
// it; an Animator per object plays clips of keyframed float tracks into bound setters, follows
// trigger, bool and exit-time transitions and raises named animation events. See each header.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorDefinition.h"
#include "platform/anim/AnimatorHash.h"
