// Reusable storage for turning a parameter dictionary into an SDK's parameter list: the list itself
// and text buffers for values that must become text. Texts are never shrunk, so views into them
// stay cheap to make again; call Reserve with the number of entries before taking any view.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Dravik::Analytics {

template <class Parameter>
class SdkParameterScratch {
public:
    void Reserve(std::size_t count) {
        if (_texts.size() < count) {
            _texts.resize(count);
        }
        _parameters.reserve(count);
    }
    // A cleared text buffer for one value; valid until Clear.
    std::string& NextText() {
        if (_usedTexts == _texts.size()) {
            _texts.emplace_back();
        }
        std::string& text = _texts[_usedTexts++];
        text.clear();
        return text;
    }
    std::vector<Parameter>& Parameters() { return _parameters; }
    void Clear() {
        _parameters.clear();
        _usedTexts = 0;
    }

private:
    std::vector<std::string> _texts;
    std::vector<Parameter> _parameters;
    std::size_t _usedTexts = 0;
};

}  // namespace Dravik::Analytics
