// The jobs module: data-parallel batches over index ranges, the
// structure-of-arrays buffers they work on, the worker pool they share with
// worker tasks, and the memory budgets worker code charges.
//
// ParallelFor schedules and completes its batches within the call (a tick
// that calls it is done with them when it returns); the calling thread works
// too, so it is safe to call from the main thread and from worker functions.
// Batch bodies run concurrently: they write only the rows of their own range
// and read shared data that nobody writes meanwhile. SoaBuffer keeps hot data
// in one vector per component, reserved up front so frames do not allocate.
#pragma once

#include "platform/jobs/BudgetAllocator.h"
#include "platform/jobs/MemoryBudget.h"
#include "platform/jobs/ParallelFor.h"
#include "platform/jobs/SoaBuffer.h"
#include "platform/jobs/WorkerSettings.h"
