// The app-wide settings applied once at start: development mode, touch input and quality.
//
// Loaded from its config record: "_isDevMode" (default false), "_isMultitouchEnable" (true),
// "_simulateMouseWithTouches" (true) and "_defaultQualityData" {"TargetFrameRate" (60),
// "QualityLevel" (0)}. Unknown keys and values of the wrong type are logged with the source
// and skipped, so the rest of the record still counts. A value type; main thread only.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace app {

class ProjectConfig {
public:
    struct QualityData {
        int TargetFrameRate = 60;
        int QualityLevel = 0;
    };

    // The config of record; source names it in the log.
    [[nodiscard]] static ProjectConfig Load(const nlohmann::json& record, std::string_view source);

    [[nodiscard]] bool IsDevMode() const { return _isDevMode; }
    [[nodiscard]] bool IsMultitouchEnable() const { return _isMultitouchEnable; }
    [[nodiscard]] bool SimulateMouseWithTouches() const { return _simulateMouseWithTouches; }
    [[nodiscard]] const QualityData& DefaultQualityData() const { return _defaultQualityData; }

private:
    bool _isDevMode = false;
    bool _isMultitouchEnable = true;
    bool _simulateMouseWithTouches = true;
    QualityData _defaultQualityData;
};

}  // namespace app
