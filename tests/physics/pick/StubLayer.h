/*
 * Holds shapes by tile key and hands them over without any visibility test when extraction is
 * asked for. addShape fills the map; the table overload of extractVisibleShape empties the layer's
 * one collector, refills it from the map and files it under the layer's id. The camera goes
 * straight to that collector, so the layer has no view state of its own. The remaining overrides
 * either ignore the call or end in test::notStubbed(), so a test notices when it leans on
 * something that has no behaviour here.
 */
#pragma once

#include <utility>

#include "tests/support/NotStubbed.h"
#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/traverser/ShapeCollector.h"

namespace zarvo::scene::layer {

/// A layer without a policy: it offers all of its shapes.
class StubLayer final : public base::event::EventDispatcherBase<ILayer> {
public:
    explicit StubLayer(std::string id) : _id(std::move(id)) {}

    void addShape(const TileKey& key, const std::shared_ptr<node::shape::IShape>& shape) override {
        // Assignment through the key means one shape per tile: adding a second shape under a key
        // replaces the first. The pointer must not be null, because extraction dereferences it
        // without a check.
        _tiles[key] = shape;
    }
    void extractVisibleShape(CollectorTable& collectors) override {
        // The collector is reused from call to call, so it has to be emptied before the loop, or
        // shapes of an earlier extraction would be reported again.
        _collector->reset();
        for (const auto& [key, shape] : _tiles) {
            shape->extractScene(*_collector);
        }
        // What is published is the layer's own collector, not a snapshot, so the next extraction
        // changes the contents of the same object.
        collectors.emplace(_id, _collector);
    }
    void setCamera(const std::shared_ptr<const node::camera::ICamera>& camera) override {
        _collector->setCamera(camera);
    }
    // This is a null pointer for the layer's whole life, since setContentManager drops its
    // argument. The member exists because a reference has to refer to something.
    const std::shared_ptr<ITileLoader>& getContentManager() const override { return _content; }
    const std::string& getId() const override { return _id; }
    bool getCollisionable() const override { return _collisionable; }
    void setCollisionable(bool collisionable) override { _collisionable = collisionable; }

private:
    void registTerrain(const std::shared_ptr<terrain::ITerrain>&) override {}
    void unregistTerrain(const std::shared_ptr<terrain::ITerrain>&) override {}
    // A getter with nothing to answer must not reach its closing brace, as running off the end of
    // a function that returns a value is undefined. So notStubbed must not return.
    const std::shared_ptr<terrain::ITerrain>& getTerrain() const override { test::notStubbed(); }
    // The map is left as it is: a shape that was added stays for later extractions, also after
    // reset and release.
    void removeShape(const TileKey&) override {}
    ContentTiles& getContentTiles() override { test::notStubbed(); }
    const ContentTiles& getContentTiles() const override { test::notStubbed(); }
    void extractVisibleShape(traverser::IShapeCollector&) override {}
    traverser::IShapeCollector* getShapeCollector() const override { test::notStubbed(); }
    void setCheckFrustum(bool) override {}
    TileRequest makeLoadingOption(const TileKey&) const override { test::notStubbed(); }
    void setContentManager(const std::shared_ptr<ITileLoader>&) override {}
    const ContentOption& getContentOption() const override { test::notStubbed(); }
    void setContentOption(const ContentOption&) override {}
    const std::shared_ptr<terrain::TileUriFunc>& getContentUriFunc() const override {
        test::notStubbed();
    }
    void setContentUriFunc(const std::shared_ptr<terrain::TileUriFunc>&) override {}
    void setResetTime(std::int32_t) override {}
    const std::string& getCacheKey() const override { test::notStubbed(); }
    void reset() override {}
    void release() override {}
    const std::shared_ptr<policy::ILayerPolicy>& getPolicy() const override { test::notStubbed(); }
    void setLayerPolicy(const std::shared_ptr<policy::ILayerPolicy>&) override {}
    void setId(const std::string&) override {}
    std::int32_t getZOrder() const override { test::notStubbed(); }
    void setZOrder(std::int32_t) override {}
    std::int32_t getMaxLevel() const override { test::notStubbed(); }
    void setMaxLevel(std::int32_t) override {}
    std::int32_t getMinLevel() const override { test::notStubbed(); }
    void setMinLevel(std::int32_t) override {}
    const std::shared_ptr<physics::bound::IBoundingVolume>& getArea() const override {
        test::notStubbed();
    }
    void setArea(const std::shared_ptr<physics::bound::IBoundingVolume>&) override {}
    bool getVisible() const override { test::notStubbed(); }
    void setVisible(bool) override {}
    bool getEnable() const override { test::notStubbed(); }
    void setEnable(bool) override {}

    std::string _id;
    ContentTiles _tiles;
    // Made together with the layer, so setCamera and extraction can use it without a null check.
    std::shared_ptr<traverser::IShapeCollector> _collector =
        std::make_shared<traverser::ShapeCollector>(0);
    std::shared_ptr<ITileLoader> _content;
    bool _collisionable = true;
};

}  // namespace zarvo::scene::layer
