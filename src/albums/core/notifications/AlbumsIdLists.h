// The id lists the configuration editor offers for the albums' references: pack ids (an album's
// start and daily packs, a sticker-pack reward), pack-style ids (a pack's style) and safe-style ids
// (a safe's look). Each is one id-list processor; in the running game every list holds "[NONE]"
// alone (collecting the real ids is the editor's job). Main thread.
#pragma once

#include <string>
#include <vector>

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfig.h"
#include "app/types/IdsInspectorHelpersProcessor.h"

namespace brevok::App::Albums {

namespace detail {

template <class Source, std::vector<std::string> (*List)(const Source&)>
class AlbumsIdsInspectorHelper {
public:
    [[nodiscard]] static const std::vector<std::string>& GetIds() { return Processor().GetIds(); }

private:
    static app::IdsInspectorHelpersProcessor<Source>& Processor() {
        static app::IdsInspectorHelpersProcessor<Source> processor(List);
        return processor;
    }
};

inline std::vector<std::string> PackIds(const StickersPacksGenDataContainer& packs) {
    std::vector<std::string> ids;
    for (const StickersPackGenData& pack : packs.Packs()) {
        ids.push_back(pack.Id);
    }
    return ids;
}

inline std::vector<std::string> PackStyleIds(const StickersPackStylesData& styles) {
    std::vector<std::string> ids;
    for (const StickersPackStyleConfig& style : styles.StickersPackStyleConfigs) {
        ids.push_back(style.Id());
    }
    return ids;
}

inline std::vector<std::string> SafeStyleIds(const SafesStylesData& styles) {
    std::vector<std::string> ids;
    for (const SafeStyleConfig& style : styles.SafeStyleConfigs) {
        ids.push_back(style.Id);
    }
    return ids;
}

}  // namespace detail

class AlbumStickersPacksInspectorHelper
    : public detail::AlbumsIdsInspectorHelper<StickersPacksGenDataContainer, &detail::PackIds> {};
class AlbumStickersPackStylesInspectorHelper
    : public detail::AlbumsIdsInspectorHelper<StickersPackStylesData, &detail::PackStyleIds> {};
class AlbumSafesStyleInspectorHelper
    : public detail::AlbumsIdsInspectorHelper<SafesStylesData, &detail::SafeStyleIds> {};

}  // namespace brevok::App::Albums
