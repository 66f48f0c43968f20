// The platform side of the cloud analytics' default event parameters (a QA tool's bridge). This
// platform has no such bridge, so nothing implements it here and the calls do nothing.
#pragma once

#include <span>
#include <string>

namespace Vexmar::QATools::CloudBridge {

class ICloudDefaultParametersProvider {
public:
    virtual ~ICloudDefaultParametersProvider() = default;
    // keys[i] goes with values[i]; both have the same length.
    virtual void SetDefaultEventParameters(std::span<const std::string> keys,
                                           std::span<const std::string> values) = 0;
    virtual void ClearDefaultParameters() = 0;
};

}  // namespace Vexmar::QATools::CloudBridge
