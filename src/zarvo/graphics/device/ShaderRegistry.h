#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "zarvo/graphics/device/IRenderingContext.h"

namespace zarvo::graphics::device {

/// The name of the built-in shaders, which draw plain white.
inline constexpr const char* DefaultShaderName = "default";

/// Owns the compiled shaders of one stage, by name, for the OpenGL ES device.
class ShaderRegistry {
public:
    using Compiler = Handle (IRenderingContext::*)(const std::string&);

    ShaderRegistry(std::shared_ptr<IRenderingContext> context, Compiler compile);
    ~ShaderRegistry();

    ShaderRegistry(const ShaderRegistry&) = delete;
    ShaderRegistry& operator=(const ShaderRegistry&) = delete;

    /// Compiles `source` unless `name` is taken.
    void add(const std::string& name, const std::string& source);

    /// The shader added as `name`, or the default one if that did not compile.
    [[nodiscard]] std::optional<Handle> find(const std::string& name) const;
    [[nodiscard]] Handle getDefault() const;

private:
    std::shared_ptr<IRenderingContext> _context;
    Compiler _compile;
    /// 0 for a source that did not compile.
    std::map<std::string, Handle> _shaders;
};

}  // namespace zarvo::graphics::device
