/*
 * Gives a connection block a container of its own, so that each block has separate segments,
 * config and controllers. Construct copies the template values out of this component and its
 * segment nodes, binds the copies and the classes that work on them, starts the container and then
 * injects the block's screen component. The segments are one shared instance: the visual setup
 * writes row, length and range into it, and the fill and position controllers read them. Teardown
 * runs from OnDestroy or, failing that, from the destructor.
 */
#include "core_upgrades/perks/connections/PerkConnectionObjectContextInstaller.h"

#include "core_upgrades/perks/connections/PerkConnectionFillController.h"
#include "core_upgrades/perks/connections/PerkConnectionPositionController.h"
#include "core_upgrades/perks/connections/PerkConnectionPositionProvider.h"
#include "core_upgrades/perks/connections/PerkConnectionProgressController.h"
#include "core_upgrades/perks/connections/PerkConnectionVisualSetuper.h"
#include "core_upgrades/perks/connections/UIPerksConnectionController.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "core_upgrades/perks/screen/PerkGroupsPositionProvider.h"
#include "core_upgrades/perks/screen/PerksAnimationConfig.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerkConnectionSegment::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIPerkConnectionSegment>("UIPerkConnectionSegment")
        .Field("activePart", &UIPerkConnectionSegment::_activePart)
        .Field("inactivePart", &UIPerkConnectionSegment::_inactivePart)
        .Field("bottomOffset", &UIPerkConnectionSegment::_bottomOffset)
        .Field("topOffset", &UIPerkConnectionSegment::_topOffset)
        .Field("calculateHeightFromAngle", &UIPerkConnectionSegment::_calculateHeightFromAngle)
        .Field("angle", &UIPerkConnectionSegment::_angle)
        .Field("heightInBlocks", &UIPerkConnectionSegment::_heightInBlocks)
        .Field("localIndex", &UIPerkConnectionSegment::_localIndex);
}

// A field added to the segment has to be copied here too, or the block works with its default
// value.
PerkConnectionSegmentData UIPerkConnectionSegment::Data() const {
    PerkConnectionSegmentData data;
    data._activePart = _activePart;
    data._inactivePart = _inactivePart;
    data._bottomOffset = _bottomOffset;
    data._topOffset = _topOffset;
    data._calculateHeightFromAngle = _calculateHeightFromAngle;
    data._angle = _angle;
    data._heightInBlocks = _heightInBlocks;
    data._localIndex = _localIndex;
    return data;
}

void PerkConnectionObjectContextInstaller::Register(platform::ComponentRegistry& registry,
                                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<PerkConnectionObjectContextInstaller>(registry, "PerkConnectionObjectContextInstaller")
        .Field("upgradeType", &PerkConnectionObjectContextInstaller::_upgradeType)
        .Field("blockHeight", &PerkConnectionObjectContextInstaller::_blockHeight)
        .Field("rectTransform", &PerkConnectionObjectContextInstaller::_rectTransform)
        .Field("segments", &PerkConnectionObjectContextInstaller::_segmentNodes);
}

// Defined here because the header only forward-declares Container, and the unique_ptr needs the
// complete type to delete it.
PerkConnectionObjectContextInstaller::PerkConnectionObjectContextInstaller() = default;

PerkConnectionObjectContextInstaller::~PerkConnectionObjectContextInstaller() {
    // The pointer is already empty if OnDestroy ran, so this covers an object deleted without it.
    if (_container != nullptr) {
        _container->Dispose();
    }
}

void PerkConnectionObjectContextInstaller::Construct(platform::di::Container& container) {
    // A second call keeps the first container, since the screen component holds pointers into it.
    if (_container != nullptr) {
        return;
    }
    PerkConnectionSegments segments;
    // A node that is gone or lacks the component costs the block that one segment; the others keep
    // their order.
    for (const platform::Ref<platform::GameObject>& node : _segmentNodes) {
        const platform::GameObject* object = node.Get();
        const UIPerkConnectionSegment* segment =
            object != nullptr ? object->GetComponent<UIPerkConnectionSegment>() : nullptr;
        if (segment == nullptr) {
            platform::Log::Warning(
                "PerkConnectionObjectContextInstaller", "Construct",
                GetGameObject().Path() + ": a segment node has no UIPerkConnectionSegment; skipped");
            continue;
        }
        segments.Items.push_back(segment->Data());
    }
    _container = container.CreateSubContainer();
    platform::di::Container& block = *_container;
    // The factory holds its own copy of the list, as the local one is gone once Construct returns.
    block.Bind<PerkConnectionSegments>()
        .FromFactory([segments](platform::di::Container&) {
            return std::make_unique<PerkConnectionSegments>(segments);
        })
        .AsSingle();
    // The config is fixed at this point: later changes to this component's fields do not reach the
    // block.
    block.Bind<PerkConnectionConfig>()
        .FromFactory([config = PerkConnectionConfig{_upgradeType, _blockHeight, _rectTransform}](
                         platform::di::Container&) { return std::make_unique<PerkConnectionConfig>(config); })
        .AsSingle();
    // The upgrade data, screen controller, row positions, animation config and clock that these
    // classes ask for are not bound here, so the given container has to supply them.
    block.BindInterfacesAndSelfTo<PerkConnectionPositionController>().AsSingle().NonLazy();
    block.BindInterfacesAndSelfTo<PerkConnectionProgressController>().AsSingle().NonLazy();
    block.BindInterfacesAndSelfTo<PerkConnectionFillController>().AsSingle().NonLazy();
    block.BindInterfacesAndSelfTo<PerkConnectionPositionProvider>().AsSingle().NonLazy();
    block.BindInterfacesAndSelfTo<PerkConnectionVisualSetuper>().AsSingle().NonLazy();
    // Starting comes after the bindings and before the injection, so that the fill controller is
    // listening when the first Setup raises a progress.
    block.Start();
    if (UIPerksConnectionController* controller =
            GetGameObject().GetComponent<UIPerksConnectionController>()) {
        block.Inject(*controller);
    }
}

void PerkConnectionObjectContextInstaller::OnDestroy() {
    if (_container != nullptr) {
        _container->Dispose();
        // Emptying the pointer keeps the destructor from disposing a second time, and
        // BlockContainer returns null from here on.
        _container.reset();
    }
}

}  // namespace brevok::CoreUpgrades::Perks
