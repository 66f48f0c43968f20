// What BaseJsonDataConfig and BaseJsonDataField share: overwriting fields from a JSON text
// (remote values) and the embedded developer block.
//
// A derived type lists its fields once, in WriteFields (every field as a member) and
// ReadFields (each member present overwrites its field; absent ones stay). FromJson never
// throws: a text that does not parse or convert is logged and leaves every field as it was.
// Main thread only.
#pragma once

#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/configs/DevJsonData.h"

namespace app::detail {

class JsonDataRecord {
public:
    virtual ~JsonDataRecord() = default;

    // The embedded block's flag: true when remote values are to be ignored.
    [[nodiscard]] bool IsIgnoreRemoteConfig() const { return _devJsonData.IsIgnoreRemoteConfig(); }
    [[nodiscard]] const DevJsonData& GetDevJsonData() const { return _devJsonData; }

    // Overwrites the fields the text names; an empty text changes nothing; a failure logs
    // "<Class>->FromJson : [<reason>]" and the exception, and changes nothing.
    void FromJson(std::string_view jsonData);

    // Writes every field as a member of out (an object).
    virtual void WriteFields(nlohmann::json& out) const = 0;

protected:
    JsonDataRecord() = default;
    explicit JsonDataRecord(DevJsonData devJsonData) : _devJsonData(std::move(devJsonData)) {}
    JsonDataRecord(const JsonDataRecord&) = default;
    JsonDataRecord& operator=(const JsonDataRecord&) = default;

    // Overwrites each field whose member is present in in; may throw on a value of the wrong type.
    virtual void ReadFields(const nlohmann::json& in) = 0;

    // Reads in[name] into field when present.
    template <class T>
    static void ReadField(const nlohmann::json& in, const char* name, T& field) {
        auto member = in.find(name);
        if (member != in.end()) {
            member->get_to(field);
        }
    }

    DevJsonData _devJsonData;
};

// The record's fields as one JSON object (what DevJsonData::ToJson shows).
void to_json(nlohmann::json& out, const JsonDataRecord& record);

}  // namespace app::detail
