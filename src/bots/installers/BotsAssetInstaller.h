// The bots' services of one battle container: the shared generator, the interest service, the
// snapshot utility, the catalogues and groups of the given content, and the behaviour, preset and
// campaign config providers, the three logic versions' settings factories, the partial-move switch
// and the search timing. The campaign provider needs the level system's IBotsLevelStageSource.
#pragma once

#include "bots/logic/BotSearchTiming.h"
#include "platform/di/Installer.h"

namespace brevok::Bots {

class BotsContent;

class BotsAssetInstaller final : public platform::di::IInstaller {
public:
    // content must outlive the container.
    explicit BotsAssetInstaller(BotsContent& content, BotSearchTiming timing = {})
        : _content(content), _timing(timing) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    BotsContent& _content;
    BotSearchTiming _timing;
};

}  // namespace brevok::Bots
