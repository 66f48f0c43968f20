// Copies the meta sheet into the meta config: the soft rate (a one-entry rate table for "Soft" in
// absolute mode, the "soft_rate" rows as breakpoints and the first extrapolation row as formula;
// both pages are needed, else the rates stay) and the campaign's lose factor and win multiplier.
// A page without rows is skipped (logged) and its values stay. Always reports success.
#pragma once

#include "app/balance/BaseSheetParsingProcessor.h"
#include "battle/meta/MetaSheetContainer.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class MetaConfig;

class BaseMetaSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<MetaSheetContainer> {
public:
    platform::Task<bool> TryProcess(MetaSheetContainer& container) override;

protected:
    [[nodiscard]] virtual MetaConfig& GetMetaConfig() = 0;

private:
    void ParseSoftRate(const MetaSheetContainer& container);
    void ParseLevelRewards(const MetaSheetContainer& container);
};

// The processor the meta sheet's parser makes: the app's meta config from the container.
class MetaCsvSheetParsingProcessor final : public BaseMetaSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<MetaConfig&>;
    explicit MetaCsvSheetParsingProcessor(MetaConfig& metaConfig) : _metaConfig(metaConfig) {}

protected:
    MetaConfig& GetMetaConfig() override { return _metaConfig; }

private:
    MetaConfig& _metaConfig;
};

}  // namespace brevok::Gameplays
