#pragma once

#include <map>
#include <memory>
#include <string>

namespace zarvo::geometry::label {

class IIcon;
class ILabel;
class ILabelLayer;
class ILabelManager;
class ILabelsContainer;
class ILabelShapeDataComponent;
class IText;
class ITransform;
class ShapeDataComponents;
struct HeightParam;
struct LabelData;
struct Labels;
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

/// The label policies of a view, by id.
using PolicyTable = std::map<std::string, std::shared_ptr<policy::ILabelPolicy>>;

}  // namespace zarvo::geometry::label
