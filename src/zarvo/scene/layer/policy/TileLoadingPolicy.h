#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "zarvo/base/command/ICommand.h"
#include "zarvo/base/event/EventListener.h"
#include "zarvo/base/invoke/IInvokable.h"
#include "zarvo/scene/layer/policy/LayerPolicyBase.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/scene/terrain/ITileSystem.h"

namespace zarvo::scene::layer::policy {

/// The base of the policies that follow the tile system: it keeps their subscriptions and their
/// loads in flight, and ends both when the policy is disabled or destroyed.
class TileLoadingPolicy : public LayerPolicyBase {
public:
    using LayerPolicyBase::LayerPolicyBase;
    TileLoadingPolicy(const TileLoadingPolicy&) = delete;
    ~TileLoadingPolicy() override;

    void enable() final;
    void disable() final;

protected:
    using ITileNode = terrain::ITileNode;
    using Priority = base::invoke::Priority;
    using Loads = std::map<TileKey, std::shared_ptr<base::command::ICommand>>;

    /// Listens to the tile system and requests what the last update of the terrain calls for.
    virtual void _doEnable() = 0;
    /// Forgets the policy's own records; the layer is empty and no load is in flight.
    virtual void _doDisable() {}
    /// A load of `_request` has ended. The shape is null if the reader gave something else.
    virtual void _onLoaded(const TileKey& /*key*/, const std::shared_ptr<IShape>& /*shape*/,
                           bool /*fromNetwork*/) {}
    /// Whether the policy hands its shapes to the option's animator, which then runs with it.
    [[nodiscard]] virtual bool _usesAnimator() const { return true; }

    void _listen(terrain::TileSystemEvent event, std::function<void()> handler);
    /// Handles each node of the event's list, but with `keepMaxLevel` none deeper than the layer.
    void _listenToNodes(terrain::TileSystemEvent event, std::function<void(ITileNode&)> handler);

    /// Starts a load unless the tile is shown or loading. Without a priority it has the layer's;
    /// a tile of low priority is kept out of the memory cache.
    void _request(const TileKey& key, std::optional<Priority> priority = std::nullopt);
    /// Returns whether the tile was loading.
    bool _cancel(const TileKey& key);
    /// Starts a load that the caller keeps track of, with the priority as for `_request`.
    [[nodiscard]] std::shared_ptr<base::command::ICommand> _load(
        const TileKey& key, std::optional<Priority> priority,
        std::function<void(const std::shared_ptr<base::object::IObject>&)> completion) const;
    [[nodiscard]] const Loads& _getLoads() const { return _loads; }

    [[nodiscard]] bool _isShown(const TileKey& key) const;
    [[nodiscard]] bool _isInLevelRange(const ITileNode& node) const;
    [[nodiscard]] terrain::ITileSystem& _getTileSystem() const;
    [[nodiscard]] const traverser::ITileTraverser& _getTraverser() const;

    [[nodiscard]] static bool _IsVisibleLeaf(const ITileNode& node) {
        return node.isLeaf() && node.isInFrustum();
    }

private:
    void _complete(const TileKey& key, const std::shared_ptr<base::object::IObject>& result);
    void _cancelAll();

    Loads _loads;
    std::vector<base::event::Subscription> _subscriptions;
};

}  // namespace zarvo::scene::layer::policy
