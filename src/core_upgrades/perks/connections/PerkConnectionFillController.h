// Fills a block's segments for its progress: each segment's filled part takes the share of its
// length that the progress covers of the segment's own range. One per block; main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades::Perks {

class PerkConnectionProgressController;
struct PerkConnectionSegments;

class PerkConnectionFillController final : public platform::di::IInitializable,
                                           public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<PerkConnectionSegments&, PerkConnectionProgressController&>;
    PerkConnectionFillController(PerkConnectionSegments& segments, PerkConnectionProgressController& progress)
        : _segments(segments), _progress(progress) {}
    PerkConnectionFillController(const PerkConnectionFillController&) = delete;
    PerkConnectionFillController& operator=(const PerkConnectionFillController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The filled share of a segment with the range [start, end] at progress.
    [[nodiscard]] static float SegmentFill(float progress, float start, float end);

private:
    void OnProgressChanged(float progress);

    PerkConnectionSegments& _segments;
    PerkConnectionProgressController& _progress;
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
