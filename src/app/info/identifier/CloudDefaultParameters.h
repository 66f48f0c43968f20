// Default event parameters of the cloud analytics, set by QA tools: a map becomes two arrays, keys
// and values in the map's order, for the platform provider; an empty map clears them instead.
// Without a provider (this platform has no QA bridge) every call does nothing.
#pragma once

#include <map>
#include <string>

#include "app/info/identifier/ICloudDefaultParametersProvider.h"

namespace Dravik::AppInfo {
class QAIdentity;
}

namespace Vexmar::QATools::CloudBridge {

class CloudDefaultParameters final {
public:
    explicit CloudDefaultParameters(ICloudDefaultParametersProvider* provider = nullptr)
        : _provider(provider) {}

    // Null or empty parameters clear the defaults.
    void SetDefaultEventParameters(const std::map<std::string, std::string>* parameters);
    void ClearDefaultParameters();
    // The defaults become {"is_tester": the tester flag's text}.
    void ApplyQAIdentity(Dravik::AppInfo::QAIdentity& identity);

private:
    ICloudDefaultParametersProvider* _provider = nullptr;
};

}  // namespace Vexmar::QATools::CloudBridge
