#pragma once
#pragma GCC visibility push(default)

namespace zarvo::openapi {

/// What every kind of layer offers. A manager of the map view makes and holds its layers; the host
/// gets shared handles. ViewBase gives the rules on threads and timing.
class Layer {
public:
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual ~Layer() = default;

    [[nodiscard]] virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;

    /// Forgets the layer's items without telling the engine. Managers call it on a layer that they
    /// remove.
    virtual void removeAllItems() = 0;

protected:
    Layer() = default;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
