/*
 * Types into the nickname field and checks which message appears, what reaches the player data and
 * what the field shows once the edit ends. Make builds the field with its icon and error objects
 * and attaches the changer to a fake that records each name offered to it. Length is judged by the
 * changer before a name is offered, while the character pattern belongs to the player data.
 */
#include "menu/settings/UINicknameChanger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "../MenuUiFixture.h"
#include "menu/settings/SettingsSeams.h"
#include "platform/ui/InputField.h"

namespace brevok::Menu {
namespace {

// Nicknames of ASCII letters and digits; like the real player data it takes whatever matches.
class FakePvpPlayerData final : public IPvpPlayerData {
public:
    [[nodiscard]] bool IsAvailable() const override { return available; }
    [[nodiscard]] std::string Nickname() const override { return nickname; }
    [[nodiscard]] bool ValidateNickname(std::string_view text) const override {
        // The empty check is needed because std::all_of returns true for an empty range.
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            // Bytes above 127, such as those of an emoji, may be negative as char, and passing a
            // negative value other than EOF to isalnum is undefined.
            return std::isalnum(static_cast<unsigned char>(c)) != 0;
        });
    }
    bool TrySetNickname(std::string_view text, bool autoSave) override {
        // Recorded before validation, so a refused name still shows that the changer offered it.
        offered.emplace_back(text);
        // The changer is expected to pass false for autoSave on every attempt, whether or not the
        // name is accepted.
        EXPECT_FALSE(autoSave);
        if (!ValidateNickname(text)) {
            return false;
        }
        nickname = std::string(text);
        return true;
    }
    bool available = true;
    std::string nickname = "Player1";
    std::vector<std::string> offered;
};

// The field's parts as the settings popup has them; limits 3 to 16.
class UINicknameChangerTest : public menu_tests::MenuUiFixture {
protected:
    // Called by each test and not by the fixture's constructor, so the player data can be prepared
    // first. A repeated call builds another field and points the members at the new one.
    void Make() {
        _root = &_scene.CreateObject("nickname", &_canvas.GetGameObject());
        _field = &_scene.CreateObject("input", _root).AddComponent<platform::InputField>();
        platform::GameObject& icon = _scene.CreateObject("icon", _root);
        _scene.CreateObject("on", &icon);
        _scene.CreateObject("off", &icon);
        platform::GameObject& errors = _scene.CreateObject("errors", _root);
        for (const char* name : {"empty", "wrong", "max", "min"}) {
            _scene.CreateObject(name, &errors);
        }
        _changer = &_root->AddComponent<UINicknameChanger>();
        // Construct comes before the first frames, so the changer already has its player data when
        // they run.
        _changer->Construct(_playerData);
        Frame(2);
    }
    [[nodiscard]] bool EditIconOn() const { return _root->Find("icon/on")->ActiveSelf(); }

    FakePvpPlayerData _playerData;
    platform::GameObject* _root = nullptr;
    platform::InputField* _field = nullptr;
    UINicknameChanger* _changer = nullptr;
};

TEST_F(UINicknameChangerTest, TypingShowsTheFirstMessageThatApplies) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Lengths decide first: 17 characters give max and 2 give min even with a forbidden character.
    // Only a text of 3 to 16 units gets as far as the pattern, so "ab!" gives wrong. The last two
    // rows sit exactly on the limits and show no message.
    const Case cases[] = {
        {"", "empty"},
        {"abcdefghijklmnopq", "max"},
        {"abcdefghijklmnop!", "max"},  // too long comes before the pattern
        {"ab", "min"},
        {"a!", "min"},
        {"ab!", "wrong"},
        {"a\xF0\x9F\x98\x80", "wrong"},  // one letter and an emoji are three UTF-16 units, not too short
        {"abc", ""},
        {"abcdefghijklmnop", ""},
    };
    Make();
    _field->Select();
    for (const Case& c : cases) {
        _field->SetValue("seed");  // a change to each case's text, whatever came before
        _field->SetValue(c.text);
        EXPECT_EQ(_changer->ShownMessage(), c.message) << '"' << c.text << '"';
    }
}

TEST_F(UINicknameChangerTest, EndingTheEditCommitsAValidNameAndRevertsARefusedOne) {
    struct Case {
        const char* text;
        bool taken;
        bool offered;  // reached the player data at all
    };
    // "ab!" has an allowed length, so it is offered and refused by the player data. The empty,
    // short and long texts are stopped earlier and must leave the offered list empty.
    const Case cases[] = {
        {"Hero42", true, true},
        {"ab!", false, true},
        {"", false, false},
        {"ab", false, false},
        // Fits the pattern but is over the maximum: the field refuses it before the player data can.
        {"abcdefghijklmnopq", false, false},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Reset for each row, because the accepted Hero42 would otherwise be the name that later
        // rows revert to.
        _playerData.nickname = "Player1";
        _playerData.offered.clear();
        _field->Select();
        EXPECT_TRUE(EditIconOn());
        _field->SetValue(c.text);

        // Leaving the field ends the edit, and this is the step that commits or reverts.
        _field->Deselect();

        EXPECT_EQ(_playerData.nickname, c.taken ? c.text : "Player1");
        EXPECT_EQ(_field->Value(), c.taken ? c.text : "Player1");
        // Comparing the whole list also proves that a name is offered once and not repeatedly.
        EXPECT_EQ(_playerData.offered,
                  c.offered ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        EXPECT_EQ(_changer->ShownMessage(), "");
        EXPECT_FALSE(EditIconOn());
    }
}

TEST_F(UINicknameChangerTest, StartsOnTheStoredNicknameAndHidesWithoutPlayerData) {
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        // Set before Make(), since the changer decides during its first frames whether to show
        // itself.
        _playerData.available = available;

        Make();

        EXPECT_EQ(_root->ActiveSelf(), available);
        // Without player data the root is inactive, so its contents are not examined.
        if (available) {
            EXPECT_EQ(_field->Value(), "Player1");
            EXPECT_FALSE(EditIconOn());
            EXPECT_EQ(_changer->ShownMessage(), "");
        }
    }
}

}  // namespace
}  // namespace brevok::Menu
