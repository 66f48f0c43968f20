// Helpers for the campaign and meta sheet tests: pages written as CSV files into a fresh folder,
// read into a sheet container as the pipeline reads them, and a processor's result taken at once.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/balance/BaseSheetContainer.h"
#include "app/balance/EngineSheetLogger.h"
#include "platform/async/Task.h"
#include "platform/store/NumberCulture.h"
#include "support/TempFolder.h"

namespace campaign_testing {

// The container of the pages (page id to CSV text), filled from their files; shipped holds the texts
// this build ships for pages that came from outside, which a refused page falls back to.
template <class TContainer>
std::unique_ptr<TContainer> Fill(Quenby::BalanceSheets::ISheetLogger& logger,
                                 const std::map<std::string, std::string>& pages,
                                 const std::map<std::string, std::string>& shipped = {}) {
    testing_support::TempFolder folder;
    for (const auto& [page, text] : pages) {
        std::ofstream(folder.Path() / (page + ".csv")) << text;
    }
    const std::filesystem::path shippedFolder =
        folder.Path() / Quenby::BalanceSheets::BaseSheetContainer::ShippedPagesFolder;
    for (const auto& [page, text] : shipped) {
        std::filesystem::create_directories(shippedFolder);
        std::ofstream(shippedFolder / (page + ".csv")) << text;
    }
    auto container = std::make_unique<TContainer>(logger);
    container->Fill(folder.Path(), platform::NumberCulture::Invariant());
    return container;
}

enum class Outcome { True, False, Threw };

// Runs a processor's TryProcess, which finishes at once.
template <class TProcessor, class TContainer>
Outcome Process(TProcessor& processor, TContainer& container) {
    bool result = false;
    auto run = [](TProcessor& p, TContainer& c, bool& out) -> platform::Task<> {
        platform::Task<bool> processing = p.TryProcess(c);
        out = co_await processing;
    };
    platform::Task<> task = run(processor, container, result);
    EXPECT_TRUE(task.IsCompleted() || task.IsFaulted());
    if (task.IsFaulted()) {
        return Outcome::Threw;
    }
    return result ? Outcome::True : Outcome::False;
}

}  // namespace campaign_testing
