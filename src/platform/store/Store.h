// The store module: what the game keeps and reads as data.
//
//   ISettingsStore         a key-value store of ints, floats and strings; SqliteSettingsStore is
//                          the real one (a file in the data folder), InMemorySettingsStore the one
//                          for tests and the fallback; Set is visible at once, Save makes it durable
//   Json                   the one reader of JSON text (nesting limit, comments where allowed) and
//                          plain records from and to JSON; failures are results, never exceptions
//   Base64, Gzip           strict base64 and capped gzip/zlib inflate for downloads and saves
//   CsvTable, CsvBinder    CSV text into rows, rows into records, in a NumberCulture
//
// Stores are main-thread objects owned by the container and live as long as it does. The codecs,
// JSON, CSV and cultures are pure and usable on any thread. Bad input (a corrupt record, a bad
// cell) is logged with its source and comes back as a failure so the caller falls back to its
// defaults; nothing here throws across the frame loop.
#pragma once

#include "platform/store/Base64.h"
#include "platform/store/CsvBinder.h"
#include "platform/store/CsvTable.h"
#include "platform/store/Gzip.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/store/Json.h"
#include "platform/store/NumberCulture.h"
#include "platform/store/SqliteSettingsStore.h"
