// The booster info's guaranteed block: active only when the booster has a guaranteed fragments row,
// its counter then filled. Field: "counterWidget" (a UIGuaranteedCounterWidget).
#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::Boosters {

struct BoosterInfoGuaranteedData;
class UIGuaranteedCounterWidget;

class UIGuaranteedTableWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void SetData(const std::optional<BoosterInfoGuaranteedData>& data);

private:
    platform::Ref<UIGuaranteedCounterWidget> _counterWidget;
};

}  // namespace brevok::Boosters
