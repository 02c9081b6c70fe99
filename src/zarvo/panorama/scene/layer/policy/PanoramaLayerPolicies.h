#pragma once

#include <map>
#include <memory>

#include "zarvo/base/command/ICommand.h"
#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/base/invoke/IInvokable.h"
#include "zarvo/content/ContentType.h"
#include "zarvo/scene/TileKey.h"
#include "zarvo/scene/layer/policy/LayerPolicyBase.h"
#include "zarvo/scene/terrain/ITileSystem.h"

namespace zarvo::scene::terrain {
class PanoramaSphereTerrain;
}

namespace zarvo::scene::layer::policy {

/// Loads images for a PanoramaLayer, each at most once at a time, and asks again for one whose load
/// failed, a few times. When it is enabled or reset, it catches up on the nodes that are there
/// already. It does nothing over any other terrain.
class PanoramaLayerPolicyBase : public LayerPolicyBase {
public:
    using LayerPolicyBase::LayerPolicyBase;
    ~PanoramaLayerPolicyBase() override { _cancelLoads(); }

    void enable() override;
    /// Cancels the loads, but leaves the layer its shapes.
    void disable() override;

protected:
    using NodeList = terrain::ITileSystem::NodeList;
    using Priority = base::invoke::Priority;

    /// Subscribes to whatever announces the nodes that it loads for.
    [[nodiscard]] virtual base::event::Subscription _watch(terrain::ITileSystem& tiles);
    /// Requests what the layer lacks, now that these tiles exist.
    virtual void _onNodes(const NodeList& nodes) = 0;
    /// By default, gives up the loads, whose images would show the wrong place.
    virtual void _onPanoramaChanged() { _cancelLoads(); }

    /// Hands the layer a loaded shape. `replacesStandIn` when it is the image for a tile whose
    /// earlier attempt left the reader's stand-in.
    virtual void _take(const TileKey& key, const std::shared_ptr<IShape>& shape,
                       bool replacesStandIn);
    /// Loads the image at `addressKey` for the tile `key`, unless that is under way.
    void _load(const TileKey& key, const TileKey& addressKey, Priority priority);

    /// Null while it is disabled.
    terrain::PanoramaSphereTerrain* _terrain = nullptr;

private:
    void _catchUp();
    void _cancelLoads();
    /// Whether the load brought the image, rather than the reader's stand-in for it.
    [[nodiscard]] bool _isImage(const content::ContentType& type,
                                const std::shared_ptr<base::object::IObject>& result) const;

    std::map<TileKey, std::shared_ptr<base::command::ICommand>> _loads;
    /// Failed loads of each tile since the panorama changed.
    std::map<TileKey, int> _failures;
    base::event::Subscription _nodesCreated;
    base::event::Subscription _panoramaChanged;
    base::event::Subscription _firstUpdate;
};

/// Loads each panorama's preview ahead of everything else.
class PanoramaPreviewLayerPolicy final : public PanoramaLayerPolicyBase {
public:
    using PanoramaLayerPolicyBase::PanoramaLayerPolicyBase;

private:
    base::event::Subscription _watch(terrain::ITileSystem& tiles) override;
    void _onNodes(const NodeList&) override { _loadPreview(); }
    void _loadPreview();
};

/// Loads every tile of the tree in the order the tree makes them, those in view at the current
/// level urgently, and draws the ones of the current level.
class PanoramaTileLayerPolicy final : public PanoramaLayerPolicyBase {
public:
    using PanoramaLayerPolicyBase::PanoramaLayerPolicyBase;

    void extractVisibleShape(traverser::IShapeCollector& collector) override;

private:
    void _onNodes(const NodeList& nodes) override;
};

/// Loads the masking images, once a panorama calls for them.
class PanoramaMaskingLayerPolicy final : public PanoramaLayerPolicyBase {
public:
    using PanoramaLayerPolicyBase::PanoramaLayerPolicyBase;

private:
    void _take(const TileKey& key, const std::shared_ptr<IShape>& shape,
               bool replacesStandIn) override;
    void _onNodes(const NodeList& nodes) override;
    /// The images serve the next panorama as well.
    void _onPanoramaChanged() override {}
};

}  // namespace zarvo::scene::layer::policy
