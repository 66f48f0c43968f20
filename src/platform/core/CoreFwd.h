/*
 * Forward declarations for headers that need just the core types' names.
 */
#pragma once
namespace platform {
class Clock;
class Log;
class Random;
class SubscriptionBag;
template <class... Args>
class Event;
enum class LogLevel;
}  // namespace platform
