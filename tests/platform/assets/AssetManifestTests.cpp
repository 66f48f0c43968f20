/*
 * Turns JSON texts into asset manifests and checks what survives. Parse takes the text and a name
 * that prefixes its warnings; a bad entry costs just that entry, while a text of the wrong shape
 * yields an empty manifest. Failures show up in Size, in Find and in a LogCapture that has to be
 * alive during the parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "../scene/SceneTestSupport.h"
#include "platform/assets/AssetManifest.h"
#include "platform/store/Json.h"

namespace platform {
namespace {

using testing_support::LogCapture;

TEST(AssetManifestTest, SafePathsStayInsideTheFolder) {
    struct Case {
        const char* path;
        bool safe;
    };
    // The verdict rests on the spelling: "a/.." is refused although it ends at the folder itself,
    // and backslash and drive-letter forms are refused on whatever platform runs the test.
    const Case cases[] = {
        {"ui/popup.json", true}, {"a.json", true},      {"./a/b.json", true},
        {"a/./b.json", true},    {"", false},           {"/etc/passwd", false},
        {"../secret", false},    {"a/../../b", false},  {"a/..", false},
        {"..", false},           {"a\\..\\b", false},   {"C:\\data", false},
        {"C:data", false},       {"//server/x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetManifest::IsSafeRelativePath(c.path), c.safe) << c.path;
    }
}

TEST(AssetManifestTest, BadEntriesAreLoggedAndSkipped) {
    LogCapture log;
    AssetManifest manifest = AssetManifest::Parse(R"({"assets": {
        "good": {"path": "ui/a.json", "type": "template"},
        "escape": {"path": "../../etc/passwd", "type": "text"},
        "absolute": {"path": "/etc/passwd", "type": "text"},
        "strange": {"path": "b.bin", "type": "video"},
        "untyped": {"path": "c.json"},
        "flat": "d.json",
        "extra": {"path": "e.json", "type": "json", "size": 3}
    }})",
                                                  "manifest.json");
    // Seven entries go in and five are dropped; 'good' stays, and so does 'extra', whose unknown
    // key costs a warning but not the entry.
    EXPECT_EQ(manifest.Size(), 2u);
    ASSERT_NE(manifest.Find("good"), nullptr);
    EXPECT_EQ(manifest.Find("good")->type, AssetType::Template);
    EXPECT_EQ(manifest.Find("good")->path, "ui/a.json");
    EXPECT_EQ(manifest.Find("escape"), nullptr);
    EXPECT_TRUE(log.AnyWarningContains(
        "manifest.json: 'escape': path '../../etc/passwd' would leave the assets folder"));
    EXPECT_TRUE(log.AnyWarningContains("'absolute': path '/etc/passwd' would leave"));
    EXPECT_TRUE(log.AnyWarningContains("'strange': unknown type 'video'"));
    EXPECT_TRUE(log.AnyWarningContains("'untyped': needs a text 'path' and a text 'type'"));
    EXPECT_TRUE(log.AnyWarningContains("'flat': needs"));
    EXPECT_TRUE(log.AnyWarningContains("'extra': unknown key 'size'"));
}

TEST(AssetManifestTest, MalformedManifestsGiveNoKeys) {
    // The root object is one level and the arrays add MaxDepth more, one past the limit. The valid
    // entry 'a' ahead of them shows that a parse failure discards what came before it.
    const std::string tooDeep = R"({"assets": {"a": {"path": "a.json", "type": "json"}}, "notes": )" +
                                std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']') + "}";
    const std::string cases[] = {"", "[]", "{\"assets\": []}", "{\"other\": {}}", "{broken", tooDeep};
    for (const std::string& text : cases) {
        // A fresh capture per text, so a warning from one case cannot satisfy the next.
        LogCapture log;
        EXPECT_EQ(AssetManifest::Parse(text, "m.json").Size(), 0u) << text.substr(0, 40);
        EXPECT_FALSE(log.Warnings().empty()) << text.substr(0, 40);
    }
}

TEST(AssetManifestTest, TypeNamesRoundTrip) {
    for (AssetType type :
         {AssetType::Text, AssetType::Json, AssetType::Template, AssetType::Binary, AssetType::Scene}) {
        AssetType parsed = AssetType::Binary;
        ASSERT_TRUE(TryParseAssetType(AssetTypeName(type), parsed));
        EXPECT_EQ(parsed, type);
    }
    // Names are matched by case, and a failed parse must leave the caller's value as it was.
    AssetType untouched = AssetType::Json;
    EXPECT_FALSE(TryParseAssetType("Text", untouched));
    EXPECT_EQ(untouched, AssetType::Json);
}

}  // namespace
}  // namespace platform
