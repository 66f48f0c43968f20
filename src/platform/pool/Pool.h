// The pool module: object pools of template instances (ObjectPool) and the
// callbacks pooled components receive (IPoolable). Instances belong to the
// scenes they are in; the pool only remembers them, weakly. Main thread only.
#pragma once

#include "platform/pool/IPoolable.h"
#include "platform/pool/ObjectPool.h"
