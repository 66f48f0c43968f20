// DevToolPages: runs the hooks of every page bound as BaseDevToolHandler, so
// a feature adds a page with one binding:
//
//   container.Bind<BaseDevToolHandler>().To<MyDevTool>().AsSingle();
//
// Pages initialize in binding order and dispose in reverse. It is bound only
// with the panel; without it no page is ever made.
#pragma once

#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {

class BaseDevToolHandler;

class DevToolPages final : public di::IInitializable, public di::IDisposable {
public:
    using Inject = di::Inject<std::vector<BaseDevToolHandler*>>;
    explicit DevToolPages(std::vector<BaseDevToolHandler*> pages) : _pages(std::move(pages)) {}
    DevToolPages(const DevToolPages&) = delete;
    DevToolPages& operator=(const DevToolPages&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] const std::vector<BaseDevToolHandler*>& Pages() const { return _pages; }

private:
    std::vector<BaseDevToolHandler*> _pages;
};

}  // namespace platform
