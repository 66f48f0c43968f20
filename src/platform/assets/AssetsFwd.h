/*
 * Declares the asset types by name, without their full definitions.
 */
#pragma once
namespace platform {
class Asset;
class AssetManifest;
class Assets;
enum class AssetType;
}  // namespace platform
