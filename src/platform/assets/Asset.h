// Asset: one loaded asset, immutable and shared.
//
// Holders keep the data alive even after the loader has unloaded the key, so
// a shared_ptr<const Asset> is always safe to read; the loader's reference
// count only decides whether the next Load reads the file again.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene/SceneFwd.h"

namespace platform {

// text: UTF-8 text; json: a parsed JSON document; template: a scene template;
// binary: raw bytes (images, audio); scene: {"roots": [template nodes]}.
enum class AssetType { Text, Json, Template, Binary, Scene };

// "text", "json", ...; false for an unknown name.
bool TryParseAssetType(std::string_view name, AssetType& out);
std::string_view AssetTypeName(AssetType type);

class Asset {
public:
    Asset(std::string key, AssetType type, std::filesystem::path path, std::string bytes);

    [[nodiscard]] const std::string& Key() const { return _key; }
    [[nodiscard]] AssetType Type() const { return _type; }
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    // The file's bytes, for every type.
    [[nodiscard]] const std::string& Bytes() const { return _bytes; }
    // The document of json and scene assets; null otherwise.
    [[nodiscard]] const nlohmann::json& Json() const { return _json; }
    // The template of template assets; null otherwise.
    [[nodiscard]] const std::shared_ptr<const Template>& GetTemplate() const { return _template; }

private:
    friend class Assets;

    std::string _key;
    AssetType _type;
    std::filesystem::path _path;
    std::string _bytes;
    nlohmann::json _json;
    std::shared_ptr<const Template> _template;
};

}  // namespace platform
