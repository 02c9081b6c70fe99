#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "zarvo/graphics/effect/GraphicsCommandBase.h"
#include "zarvo/image/Color.h"

// The commands of an OpenGL ES technique.
namespace zarvo::graphics::effect {

/// Clears the view's rectangle in the buffers that it has a value for. The values stay the
/// context's clear values until the next render pass sets its own.
class ClearBufferCommand : public GraphicsCommandBase {
public:
    struct Values {
        std::optional<image::Color> color{};
        std::optional<float> depth{};
        std::optional<std::uint32_t> stencil{};
    };

    ClearBufferCommand(const IRenderer& view, std::string name, const Values& values)
        : GraphicsCommandBase(view, std::move(name)), _values(values) {}

    int execute() override;
    std::shared_ptr<IObject> memberwiseClone() const override;

private:
    Values _values;
};

class ClearColorBufferCommand final : public ClearBufferCommand {
public:
    ClearColorBufferCommand(const IRenderer& view, image::Color color)
        : ClearBufferCommand(view, "clear_color", {.color = color}) {}
};

class ClearDepthBufferCommand final : public ClearBufferCommand {
public:
    ClearDepthBufferCommand(const IRenderer& view, float depth)
        : ClearBufferCommand(view, "clear_depth", {.depth = depth}) {}
};

class ClearStencilBufferCommand final : public ClearBufferCommand {
public:
    ClearStencilBufferCommand(const IRenderer& view, std::uint32_t stencil)
        : ClearBufferCommand(view, "clear_stencil", {.stencil = stencil}) {}
};

class ClearDepthStencilBufferCommand final : public ClearBufferCommand {
public:
    ClearDepthStencilBufferCommand(const IRenderer& view, float depth, std::uint32_t stencil)
        : ClearBufferCommand(view, "clear_depth_stencil", {.depth = depth, .stencil = stencil}) {}
};

class ClearAllBufferCommand final : public ClearBufferCommand {
public:
    ClearAllBufferCommand(const IRenderer& view, image::Color color, float depth,
                          std::uint32_t stencil)
        : ClearBufferCommand(view, "clear_all_buffer", {color, depth, stencil}) {}
};

/// Sets the depth bias of every pass up to the next such command. Two zeros switch it off.
class PolygonOffsetCommand final : public GraphicsCommandBase {
public:
    PolygonOffsetCommand(const IRenderer& view, float factor, float units)
        : GraphicsCommandBase(view, "polygon_offset"), _factor(factor), _units(units) {}

    int execute() override;
    std::shared_ptr<IObject> memberwiseClone() const override;

private:
    float _factor;
    float _units;
};

/// Hands what the passes before it drew to the device, so that a driver that draws on other
/// threads, as software drawing does, can start on it while the later passes are still recorded.
class FlushCommand final : public GraphicsCommandBase {
public:
    explicit FlushCommand(const IRenderer& view) : GraphicsCommandBase(view, "flush") {}

    int execute() override;
    std::shared_ptr<IObject> memberwiseClone() const override;
};

}  // namespace zarvo::graphics::effect
