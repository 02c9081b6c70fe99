/*
 * Compiles sources through a stored member pointer and keeps the handles by name, so that a failed
 * shader can be answered with the default one.
 */
#include "zarvo/graphics/device/ShaderRegistry.h"

#include <stdexcept>
#include <utility>

namespace zarvo::graphics::device {

ShaderRegistry::ShaderRegistry(std::shared_ptr<IRenderingContext> context, Compiler compile)
    : _context(std::move(context)), _compile(compile) {}

ShaderRegistry::~ShaderRegistry() {
    for (const auto& [name, shader] : _shaders) {
        _context->deleteShader(shader);
    }
}

void ShaderRegistry::add(const std::string& name, const std::string& source) {
    // The 0 goes in before compiling, so a failed source keeps its name and is not tried again.
    const auto [entry, isNew] = _shaders.try_emplace(name, 0);
    if (!isNew) return;
    try {
        entry->second = (*_context.*_compile)(source);
    } catch (const std::logic_error&) {
        // The context has logged why, and the map goes on with the default shader.
    }
}

// Empty only for a name never added; a known name still gives 0 when the default shader is missing
// or failed too.
std::optional<Handle> ShaderRegistry::find(const std::string& name) const {
    const auto found = _shaders.find(name);
    if (found == _shaders.end()) return std::nullopt;
    return found->second != 0 ? found->second : getDefault();
}

Handle ShaderRegistry::getDefault() const {
    const auto found = _shaders.find(DefaultShaderName);
    return found != _shaders.end() ? found->second : 0;
}

}  // namespace zarvo::graphics::device
