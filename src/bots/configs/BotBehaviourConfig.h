// A bot's timing: the random wait before its first calculation without an opening, and the random
// wait after each source of a send. Ranges are (minimum, maximum) seconds.
#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace brevok::Bots {

class BotBehaviourConfig {
public:
    std::string Id;

    [[nodiscard]] glm::vec2 StartCalculationDelay() const { return _startCalculationDelay; }
    [[nodiscard]] glm::vec2 SendingDelay() const { return _sendingDelay; }
    // Overwrites both from the balance sheet.
    void SetBalance(glm::vec2 startCalculationDelay, glm::vec2 sendingDelay) {
        _startCalculationDelay = startCalculationDelay;
        _sendingDelay = sendingDelay;
    }

private:
    glm::vec2 _startCalculationDelay{0.0f, 0.0f};
    glm::vec2 _sendingDelay{0.0f, 0.0f};
};

}  // namespace brevok::Bots
