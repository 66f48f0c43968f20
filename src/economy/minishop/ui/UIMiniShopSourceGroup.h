// The popup's list of sources: "sources" are the source views on the template. Setup hides them
// all, then for each entry in order shows the one view that supports it, filled with the entry and
// moved to the entry's place, so the list follows the config. An entry that no view, or more than
// one, supports is logged and left out. Re-raises every view's NavigationRequested. Main thread only.
#pragma once

#include <vector>

#include "economy/minishop/MiniShopSourceData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace brevok::MiniShop {

class UIBaseMiniShopSource;

class UIMiniShopSourceGroup final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void Setup(const std::vector<MiniShopSourceData>& sources);
    // The one view that supports data; null (after a log line) for none or several.
    [[nodiscard]] UIBaseMiniShopSource* GetSource(const MiniShopSourceData& data) const;
    [[nodiscard]] const std::vector<platform::Ref<UIBaseMiniShopSource>>& Sources() const { return _sources; }

    platform::Event<const MiniShopSourceData&> NavigationRequested;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<platform::Ref<UIBaseMiniShopSource>> _sources;
    std::vector<platform::SubscriptionId> _subscriptions;
};

}  // namespace brevok::MiniShop
