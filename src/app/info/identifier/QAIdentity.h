// Whether this device belongs to the QA staff: the setting "qa_tester" (an int, 1 for yes, absent
// means no; there is no QA service app to ask on this platform). Resolved once, on the first read,
// and kept for the process; ResolveIsTester asks again without keeping the answer.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"

namespace Dravik::AppInfo {

class QAIdentity final {
public:
    static constexpr std::string_view IsTesterKey = "is_tester";
    static constexpr std::string_view TesterSettingKey = "qa_tester";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit QAIdentity(platform::ISettingsStore& store) : _store(store) {}
    QAIdentity(const QAIdentity&) = delete;
    QAIdentity& operator=(const QAIdentity&) = delete;

    [[nodiscard]] bool IsTester();
    // "true" or "false".
    [[nodiscard]] const std::string& IsTesterString();
    // Asks again, without keeping the answer.
    [[nodiscard]] bool ResolveIsTester() const;
    // Sets "is_tester" in the given parameters (a new map when none is given) and returns them.
    std::map<std::string, std::string> ApplyToParameters(std::map<std::string, std::string> parameters = {});
    // The same for parameters of any value type; the flag is stored as its text.
    std::map<std::string, std::any> ApplyToParameters(std::map<std::string, std::any> parameters);
    // A new map holding only "is_tester", for values of text (std::string) or any type (std::any);
    // other value types do not compile.
    template <class T>
    std::map<std::string, T> CreateParametersWithIdentity() {
        static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, std::any>,
                      "Unsupported value type. Use string or object.");
        std::map<std::string, T> parameters;
        parameters[std::string(IsTesterKey)] = IsTesterString();
        return parameters;
    }

private:
    void EnsureInitialized();

    platform::ISettingsStore& _store;
    bool _initialized = false;
    bool _isTesterValue = false;
    std::string _isTesterStringValue = "false";
};

}  // namespace Dravik::AppInfo
