#pragma once

#include <map>
#include <memory>
#include <string>

#include "zarvo/geometry/label/PolicyTable.h"
#include "zarvo/scene/ILabelCarrier.h"

namespace zarvo::geometry::label {

class IIcon;
class ILabel;
class ILabelLayer;
class ILabelManager;
class ILabelShapeDataComponent;
class IText;
class ITransform;
class ShapeDataComponents;
struct HeightParam;
struct LabelData;
class Labels;
struct LabelVertexData;
struct TransformData;
struct TransformInfo;

namespace decoration {
class IDecoration;
}

namespace policy {
class ILabelPolicy;
struct PolicyData;
struct ReferenceData;
}  // namespace policy

namespace policy::collection {
class ILabelCollector;
struct CollectorParam;
}  // namespace policy::collection

namespace transition {
struct Transition;
}

/// A shape or mesh that carries the labels of a tile.
using ILabelsContainer = scene::ILabelCarrier;

}  // namespace zarvo::geometry::label
