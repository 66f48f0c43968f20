// The bots' services of one battle container: the shared generator, the interest service, the
// snapshot utility, the catalogues and groups of the given content, and the behaviour, preset and
// campaign config providers. The campaign provider needs the level system's IBotsLevelStageSource.
// The bot set-up and the logic versions bind their own parts later.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Bots {

class BotsContent;

class BotsAssetInstaller final : public platform::di::IInstaller {
public:
    // content must outlive the container.
    explicit BotsAssetInstaller(BotsContent& content) : _content(content) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    BotsContent& _content;
};

}  // namespace brevok::Bots
