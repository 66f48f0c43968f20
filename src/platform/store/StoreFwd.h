/*
 * Forward-declares the store module's types for headers that need only pointers or references to
 * them.
 */
#pragma once
namespace platform {
class ISettingsStore;
class InMemorySettingsStore;
class SqliteSettingsStore;
class Json;
class Base64;
class Gzip;
class NumberCulture;
class CsvTable;
struct CsvRow;
struct CsvCellError;
struct CsvBindReport;
template <class T>
class CsvBinder;
}  // namespace platform
