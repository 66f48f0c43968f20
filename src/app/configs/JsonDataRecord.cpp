/*
 * Overwrites a record's fields from JSON text as all or nothing: the current fields are first
 * written to a JSON object, then the text is checked, parsed and read, and a failure reads the
 * saved object back and logs the reason under the class name. Both directions go through the
 * derived type's WriteFields and ReadFields.
 */
#include "app/configs/JsonDataRecord.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace app::detail {
namespace {

// The class name without its namespaces, the way the log names classes.
std::string ShortClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // Only a :: outside template arguments moves the start: app::Box<app::Item> gives
            // Box<app::Item>.
            start = i + 2;
        }
    }
    return name.substr(start);
}

}  // namespace

void JsonDataRecord::FromJson(std::string_view jsonData) {
    if (jsonData.empty()) {
        return;
    }
    nlohmann::json before = nlohmann::json::object();
    WriteFields(before);
    try {
        // Depth is checked before the parser sees the text; the throw joins the shared failure
        // path below.
        if (platform::Json::NestsDeeperThan(jsonData)) {
            throw std::invalid_argument(
                fmt::format("JSON data nests deeper than {} levels", platform::Json::MaxDepth));
        }
        nlohmann::json parsed;
        std::string reason;
        if (!platform::Json::TryRead(jsonData, parsed, reason)) {
            throw std::invalid_argument(reason);
        }
        if (!parsed.is_object()) {
            throw std::invalid_argument("JSON data is not an object");
        }
        ReadFields(parsed);
    } catch (const std::exception& error) {
        // A wrong type may fail halfway through the fields; put every one back.
        try {
            // A second failure is swallowed so that the first one is still logged.
            ReadFields(before);
        } catch (const std::exception&) {
        }
        platform::Log::Error(ShortClassName(typeid(*this)), "FromJson", fmt::format("[{0}]", error.what()));
    }
}

void to_json(nlohmann::json& out, const JsonDataRecord& record) {
    // Starts as an object, so a record that writes no fields gives {} rather than null.
    out = nlohmann::json::object();
    record.WriteFields(out);
}

}  // namespace app::detail
