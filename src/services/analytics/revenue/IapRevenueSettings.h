// Whether a back end receives purchase revenue (or the "payment_succeed" event). On by default.
#pragma once

namespace Dravik::Analytics {

class IapRevenueSettings {
public:
    IapRevenueSettings() = default;
    explicit IapRevenueSettings(bool send) : _sendIapRevenue(send) {}

    [[nodiscard]] bool Send() const { return _sendIapRevenue; }

private:
    bool _sendIapRevenue = true;
};

}  // namespace Dravik::Analytics
