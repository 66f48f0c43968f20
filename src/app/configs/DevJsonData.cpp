/*
 * Converts the developer block to and from JSON, writing all three members and reading each as
 * optional.
 */
#include "app/configs/DevJsonData.h"

namespace app {

void to_json(nlohmann::json& out, const DevJsonData& data) {
    out = nlohmann::json{{"_devJson", data._devJson},
                         {"_ignoreRemoteConfigInBuild", data._ignoreRemoteConfigInBuild},
                         {"_ignoreRemoteConfigInEditor", data._ignoreRemoteConfigInEditor}};
}

void from_json(const nlohmann::json& in, DevJsonData& data) {
    // Filled apart and moved in last, so a member of the wrong type throws with data unchanged.
    DevJsonData read;
    read._devJson = in.value("_devJson", std::string());
    read._ignoreRemoteConfigInBuild = in.value("_ignoreRemoteConfigInBuild", false);
    read._ignoreRemoteConfigInEditor = in.value("_ignoreRemoteConfigInEditor", false);
    data = std::move(read);
}

}  // namespace app
