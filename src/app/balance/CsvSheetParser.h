// The typed parser every feature derives its sheet parser from: TContainer is the feature's sheet
// container (a BaseSheetContainer built from a logger), TProcessor its processor (a
// BaseSheetParsingProcessor of TContainer). Each reading makes a new processor through the container
// handed to Construct, so the processor gets the feature's config objects as dependencies; a
// processor the container cannot build raises ResolveError out of RunLoading.
#pragma once

#include <cassert>
#include <memory>
#include <utility>

#include "app/balance/BaseCsvSheetParser.h"
#include "app/balance/CsvSheetLoader.h"
#include "platform/di/Container.h"

namespace Quenby::BalanceSheets {

template <class TContainer, class TProcessor>
class CsvSheetParser : public BaseCsvSheetParser {
public:
    using BaseCsvSheetParser::BaseCsvSheetParser;

    void Construct(platform::di::Container& instantiator) override { _instantiator = &instantiator; }

    platform::Task<bool> RunLoading(std::filesystem::path folder, ISheetLogger& logger) override {
        platform::Log::Info(ClassName(), "RunLoading", "");
        std::unique_ptr<TProcessor> processor = CreateParser();
        CsvSheetLoader<TContainer, TProcessor> loader(*processor);
        platform::Task<bool> loading = loader.RunLoading(std::move(folder), FormatProvider(), logger);
        co_return co_await loading;
    }

    // A new processor with its dependencies.
    [[nodiscard]] std::unique_ptr<TProcessor> CreateParser() {
        assert(_instantiator != nullptr && "CsvSheetParser->CreateParser: Construct was not called");
        return _instantiator->template Instantiate<TProcessor>();
    }

private:
    platform::di::Container* _instantiator = nullptr;
};

}  // namespace Quenby::BalanceSheets
