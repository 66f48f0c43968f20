// Builds one JSON object as a single line of text in a buffer that is reused from line to line, so
// writing a line does not allocate once the buffer has grown. Values under a secret-looking key
// (receipts, tokens, signatures, transaction ids) are written as "redacted", never in the clear.
#pragma once

#include <type_traits>
#include <variant>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::detail {

class JsonLineWriter {
public:
    // Starts a new line with an open object.
    void Begin();
    // Closes the object and returns the line (without the line break); valid until the next Begin.
    std::string_view End();

    void Key(std::string_view key);
    void String(std::string_view value);
    void Int(std::int64_t value);
    void Double(double value);
    // A parameter value: text, whole number or number.
    template <class... Ts>
    void Value(const std::variant<Ts...>& value) {
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string_view>) {
                    String(v);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    Int(v);
                } else {
                    Double(v);
                }
            },
            value);
    }
    void Bool(bool value);
    void BeginObject();
    void EndObject();

    // True for keys whose values must never reach a file in the clear.
    [[nodiscard]] static bool IsSecretKey(std::string_view key);

private:
    void Separate();
    bool Redacted();
    void Escaped(std::string_view text);

    std::string _line;
    std::array<bool, 16> _firstInLevel{};
    int _depth = 0;
    bool _afterKey = false;
    bool _secret = false;
};

}  // namespace platform::detail
