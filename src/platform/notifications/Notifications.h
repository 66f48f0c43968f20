// Local notifications: the device's service that shows a notification at a set time while the app
// is away, played by LocalNotificationsManager, a local stand-in that behaves like the device from
// the caller's side.
//
// Start: Initialize ends initializeDelaySeconds of real time later (checked in the frame loop's
// Update phase); IsInitialized says when. Scheduling, cancelling and dismissing work at any time.
//
// Ids: a notification scheduled without an id (below 0) gets the next free one, counted from 1
// and never reused between runs; the record Schedule returns holds the id kept. An id given again
// replaces the notification pending under it.
//
// What the device keeps: the pending notifications and the delivered ones not yet dismissed, in
// "<data folder>/notifications_pending.json", written at every change, so a later run (even after
// the app was killed) still knows them.
//
// Delivery and expiry: once initialised, and then every checkIntervalSeconds of real time while the
// app runs, every pending notification whose time has come (on the wall clock) leaves the pending
// list. One whose time came at most expireAfterSeconds ago (a day by default) is delivered: it joins
// the delivered list, as shown on the device, and NotificationDelivered reports it. One whose time
// came longer ago (the app stayed closed past it) has expired: it is dropped and NotificationExpired
// reports it.
//
// Opened from a notification: openedFromNotification (the launch option --opened-from-notification
// ID) says the user tapped that notification to open the app. At construction it leaves the pending
// or delivered list; every responded query of the run then answers HaveRespondedNotification with
// it. Without the option, or for an id the device does not hold (logged), the answer is
// NoRespondedNotification. A query answers queryDelaySeconds later; until then it reads Pending.
//
// Journal: every call is one line of "<data folder>/notifications.jsonl", {"seq": n, "t": real
// seconds, "sdk": "notifications", "type": kind, ...}; kinds "initialize", "initialized",
// "schedule" (id, time, unixMs, title, text, data, smallIcon, largeIcon, badge, reschedule, and
// "refused" when it threw), "cancel", "cancel_all", "dismiss", "dismiss_all" (with how many were
// "removed"), "query_responded" (the "answer" and its id), "open_settings", "opened_from_notification",
// "delivered" and "expired".
//
// Ownership: the project container owns the manager; it must go before the frame loop it was given.
// References to Pending() and Delivered() entries last until the next call that changes them. Events
// are raised on the main thread in the Update phase. Main thread only.
#pragma once

#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/LocalNotificationsManager.h"
