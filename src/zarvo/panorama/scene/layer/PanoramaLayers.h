#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "zarvo/panorama/scene/terrain/SphereGrid.h"
#include "zarvo/scene/layer/Layer.h"

namespace zarvo::scene::terrain {
class PanoramaSphereTerrain;
}

namespace zarvo::scene::layer {

/// A layer that lays image shapes on the sphere. Over any other terrain it takes no shapes.
class PanoramaLayer : public Layer<> {
public:
    /// Null unless the layer is on a panorama's terrain.
    [[nodiscard]] terrain::PanoramaSphereTerrain* getSphereTerrain() const;

    /// The shapes of the panorama that was shown before, as long as they are kept.
    [[nodiscard]] const ContentTiles& getPrevContentTiles() const { return _prevContentTiles; }

protected:
    explicit PanoramaLayer(std::int32_t zOrder) {
        setZOrder(zOrder);
        _cacheKeyPadding = ResetPeriod::Padding::ClockField;
    }

    /// The key's node; null unless it belongs to the panorama that is shown.
    [[nodiscard]] std::shared_ptr<terrain::ITileNode> _findShownNode(const TileKey& key) const;
    /// Takes the shape in, wrapped on the key's patch of a sphere around `center` that is turned
    /// for the panorama shown.
    void _placeShape(const TileKey& key, const std::shared_ptr<IShape>& shape,
                     const Vector3d& center);

    ContentTiles _prevContentTiles;
};

/// The whole panorama in one coarse image, which shows wherever no tile does. A preview stays until
/// that of the next panorama has arrived.
class PanoramaSpherePreviewLayer final : public PanoramaLayer {
public:
    using Shapes = std::unordered_map<std::shared_ptr<terrain::ITileNode>, std::shared_ptr<IShape>>;

    PanoramaSpherePreviewLayer();

    void addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) override;

    /// Empty until the panorama's preview has arrived.
    [[nodiscard]] const Shapes& getShapes(const std::string& panoramaId) const;
    void removeShapes(const std::string& panoramaId);
    /// Spares a newer panorama's shape under the same key.
    void removeShapeForPanoId(const TileKey& key, const std::string& panoramaId);

private:
    void _doDisable() override;

    std::unordered_map<std::string, Shapes> _shapesByPanorama;
};

/// The tiles of the panorama that is shown and, during a move, those of the one before.
class PanoramaSphereTileLayer final : public PanoramaLayer {
public:
    using ShapesByLevel = std::array<ContentTiles, terrain::sphere::kLevelCount>;

    PanoramaSphereTileLayer();

    void addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) override;

    /// Makes the current tiles the previous ones, which are drawn until `removePrevShapes`.
    void moveSpot();
    void removePrevShapes() { _prevContentTiles.clear(); }

    [[nodiscard]] ShapesByLevel getCurrentShapes() const;
    [[nodiscard]] ShapesByLevel getPrevShapes() const;

private:
    void _doDisable() override;
};

/// Images that hide the vehicle in the lower half of the sphere. They are the same for every
/// panorama, so they stay, and whoever changes the panorama moves them along.
class PanoramaSphereMaskingLayer final : public PanoramaLayer {
public:
    PanoramaSphereMaskingLayer();

    /// The first shape for a key stays.
    void addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) override;

    [[nodiscard]] const ContentTiles& getShapes() const { return getContentTiles(); }
    void removeShapes() { getContentTiles().clear(); }

private:
    void _doDisable() override;
};

}  // namespace zarvo::scene::layer
