// The battle emoticons' module of the PvP app module: the relay (eager) and a copy of the given
// pictures config. The bots' reactions are bound with the opponents (PvpEnemiesModuleInstaller).
#pragma once

#include "platform/di/Installer.h"
#include "pvp/matches/emoticons/PvpEmoticonsConfig.h"

namespace brevok::Pvp::Emoticons {

class PvpEmoticonsModuleInstaller final : public platform::di::IInstaller {
public:
    explicit PvpEmoticonsModuleInstaller(PvpEmoticonsConfig config) : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    PvpEmoticonsConfig _config;
};

}  // namespace brevok::Pvp::Emoticons
