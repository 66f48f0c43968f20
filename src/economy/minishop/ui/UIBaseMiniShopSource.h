// One source view of the mini shop popup: it says which entries it can show (fields "sourceIds" and
// "dataIds", matched ignoring case; no data ids accepts any data) and is filled with the entry it
// shows by Setup. Taking it raises NavigationRequested with that entry. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "economy/minishop/MiniShopSourceData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::MiniShop {

class UIBaseMiniShopSource : public platform::Component {
public:
    // True when sourceIds holds the entry's id and dataIds is empty or holds its data.
    [[nodiscard]] bool Supports(const MiniShopSourceData& data) const;
    [[nodiscard]] const MiniShopSourceData& SourceData() const { return _sourceData; }
    void SetSourceData(MiniShopSourceData data) { _sourceData = std::move(data); }
    // Keeps the entry and runs the setup hook.
    void Setup(MiniShopSourceData data);
    virtual void OnSetup(const MiniShopSourceData& data) = 0;

    platform::Event<const MiniShopSourceData&> NavigationRequested;

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        registration.Field("sourceIds", &UIBaseMiniShopSource::_sourceIds)
            .Field("dataIds", &UIBaseMiniShopSource::_dataIds);
    }
    void InvokeNavigationRequested() { NavigationRequested.Invoke(_sourceData); }

private:
    std::vector<std::string> _sourceIds;
    std::vector<std::string> _dataIds;
    MiniShopSourceData _sourceData;
};

}  // namespace brevok::MiniShop
