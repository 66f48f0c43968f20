// The analytics SDK stand-ins: attribution, the social network's and the short-video network's
// app events, and the cloud analytics with its crash reporter. None of the real SDKs is available
// here; each stand-in behaves like its SDK from the caller's side (start handshake with delay or
// failure, calls that can be refused) and mirrors what it accepted as JSON lines in the data folder.
// See SdkStandIn.h for the rules every stand-in follows.
#pragma once

#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ShortVideoSdk.h"
#include "platform/sdk/SocialSdk.h"
