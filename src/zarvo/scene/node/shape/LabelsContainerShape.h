#pragma once

#include "zarvo/scene/LabelsContainerBase.h"
#include "zarvo/scene/node/shape/DummyShape.h"

namespace zarvo::scene::node::shape {

/// The labels of a tile, as a shape that a label layer can hold. The label manager draws them.
class LabelsContainerShape final : public DummyShape, public LabelsContainerBase {
public:
    using LabelsContainerBase::LabelsContainerBase;

    bool extractScene(traverser::IShapeCollector&) override { return getVisible(); }
};

}  // namespace zarvo::scene::node::shape
