// The loading view as the launcher and the progress controller drive it: shown and hidden with its
// animations, and a progress indicator that plays towards a value, or is set at once, and can be
// stopped where it stands.
#pragma once

namespace project::Loading {

class ILoadingView {
public:
    virtual ~ILoadingView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    [[nodiscard]] virtual bool IsHidden() const = 0;
    virtual void ChangeProgress(float progress, bool immediately) = 0;
    virtual void StopProgress() = 0;
    // The indicator is still animating towards its last value.
    [[nodiscard]] virtual bool IsProgressPlaying() const = 0;
};

}  // namespace project::Loading
