/*
 * Sets up the offers in two stages. InstallOfferConfigs reads the list of offer files, installs
 * their configs and binds the slots that the menu scene's objects attach to later; InstallOffers
 * adds the offer system, its popups and UI and, with the developer panel, a page. Both stages read
 * offer_system.json from the same folder.
 */
#include "composition/offers/OffersBindings.h"

#include <string>

#include "app/balance/BaseCsvSheetParser.h"
#include "economy/currencies/CurrencyConfig.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/sheet/OffersCsvParserProcessor.h"
#include "offers/system/OfferConfigFile.h"
#include "offers/system/OfferEligibilityService.h"
#include "offers/system/OfferSystemAssetInstaller.h"
#include "offers/system/OfferSystemWindowSlot.h"
#include "offers/system/OffersConfigsAssetInstaller.h"
#include "offers/system/OffersDevTool.h"
#include "offers/system/OffersRepository.h"
#include "offers/trackers/IOffersAlbumsProvider.h"
#include "offers/trackers/OffersBalanceTrackerFactory.h"
#include "offers/ui/OfferButtonsSlot.h"
#include "offers/ui/OfferUIInstaller.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"

namespace project {
namespace {

using namespace brevok::OfferSystem;

// Shared by both install functions, so the folder is named in one place.
std::filesystem::path OffersFolder(const std::filesystem::path& assetsRoot) {
    return assetsRoot / "configs" / "offers";
}

// The panel's pages are gathered in the app's container; this page lives with the menu scene, so
// it runs its own hooks there.
class OffersDevPage final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<OffersDevTool&>;
    explicit OffersDevPage(OffersDevTool& page) : _page(page) {}
    // Forwards this scene's start to the page, as Dispose does for its end.
    void Initialize() override { _page.InitializeHook(); }
    void Dispose() override { _page.DisposeHook(); }

private:
    OffersDevTool& _page;
};

}  // namespace

void InstallOfferConfigs(platform::di::Container& container, const std::filesystem::path& assetsRoot) {
    const std::filesystem::path folder = OffersFolder(assetsRoot);
    const nlohmann::json system = ReadOfferConfigFile(folder / "offer_system.json");
    std::vector<std::string> files;
    // A missing "offer_configs" key gives an empty list, and entries that are not strings are
    // skipped: ["a.json", 5] yields only a.json.
    for (const nlohmann::json& file : system.value("offer_configs", nlohmann::json::array())) {
        if (file.is_string()) {
            files.push_back(file.get<std::string>());
        }
    }
    // The tracker factory's function is passed in, so the config loader can create balance tracker
    // configs from their records.
    OffersConfigsAssetInstaller::FromFiles(
        folder, files, &BalanceSheets::OffersBalanceTrackerFactory::CreateConfigFromRecord)
        .InstallBindings(container);
    // The menu windows queue and the main menu's screens live here; the menu scene's offer window
    // and its buttons registry attach to these slots.
    container.BindInterfacesAndSelfTo<OfferSystemWindowSlot>().AsSingle();
    container.Bind<UI::OfferButtonsSlot>().AsSingle();
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> OffersSheetParsers() {
    return BalanceSheets::OffersCsvSheetParser::SheetParsers();
}

// The dev page needs devPanel; the rest is bound in either case.
void InstallOffers(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                   bool devPanel) {
    OfferSystemAssetInstaller::FromFile(OffersFolder(assetsRoot) / "offer_system.json")
        .InstallBindings(container);
    UI::OfferUIInstaller::InstallPopupSpawner(container);
    UI::OfferUIInstaller::InstallBindings(container);
    if (devPanel) {
        // Bound by its own type, because OffersDevPage asks for it by reference.
        container.Bind<OffersDevTool>().AsSingle();
        // NonLazy, as the page adapter exists for its hooks and not for other objects to use.
        container.BindInterfacesTo<OffersDevPage>().AsSingle().NonLazy();
    }
}

}  // namespace project
