/*
 * Maps asset type names to enum values and back through one table, and builds an Asset from its
 * key, type, path and bytes. The constructor leaves the JSON document and the template null;
 * Assets::Read fills them.
 */
#include "platform/assets/Asset.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<AssetType, std::string_view>, 5> TypeNames{{
    {AssetType::Text, "text"},
    {AssetType::Json, "json"},
    {AssetType::Template, "template"},
    {AssetType::Binary, "binary"},
    {AssetType::Scene, "scene"},
}};

}  // namespace

bool TryParseAssetType(std::string_view name, AssetType& out) {
    for (const auto& [type, typeName] : TypeNames) {
        if (typeName == name) {
            // Written only on a match, so a failed parse leaves the caller's value as it was.
            out = type;
            return true;
        }
    }
    return false;
}

std::string_view AssetTypeName(AssetType type) {
    for (const auto& [candidate, typeName] : TypeNames) {
        if (candidate == type) {
            return typeName;
        }
    }
    return "binary";
}

Asset::Asset(std::string key, AssetType type, std::filesystem::path path, std::string bytes)
    : _key(std::move(key)), _type(type), _path(std::move(path)), _bytes(std::move(bytes)) {}

}  // namespace platform
