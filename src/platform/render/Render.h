// The render module: everything the game draws with.
//
// - DrawQueue: the frame's draw commands (sprites, circles, rings, rounded
//   rects, polylines, strokes, text), sorted by SortingLayers, order in layer
//   and submission, flushed into an IRenderer at EndOfFrame (LoopOrder::Render).
// - Camera: the orthographic 2D view; ScreenToWorld / WorldToScreen with
//   screen pixels bottom-left, y up (as Finger).
// - SdlRenderer on a Display (window or offscreen surface), NullRenderer for
//   headless runs; Display::SavePng captures a drawn frame.
// - TextureCache and SpriteSheet for images; SpriteRenderer for a sprite with
//   its own colour and per-renderer material colour; TextSystem for fonts, rich text
//   (RichText.h) and layout; ParticleEmitter and Trail for effects.
//
// Lifetimes: the queue, texture cache and text system live as long as the
// app; renderers and displays may be replaced (a screenshot makes its own).
// Resolve layer names and load textures at set-up, never per frame. Main
// thread only.
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/Display.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Rect.h"
#include "platform/render/RichText.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Trail.h"
