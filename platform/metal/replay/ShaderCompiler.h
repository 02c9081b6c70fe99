#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/metal/MTLPipeline.h"

namespace zarvo::platform::metal {

/// Makes libraries and pipelines out of GL shaders and programs. Replay thread only. A failure
/// throws std::runtime_error with the compiler's message.
class ShaderCompiler {
public:
    explicit ShaderCompiler(std::weak_ptr<Graveyard> graveyard)
        : _graveyard(std::move(graveyard)) {}

    [[nodiscard]] std::shared_ptr<MTLLibrary> compile(std::string source) const;
    [[nodiscard]] std::shared_ptr<MTLRenderPipelineState> link(
        const MTLRenderPipelineDescriptor& descriptor) const;

private:
    std::weak_ptr<Graveyard> _graveyard;
};

}  // namespace zarvo::platform::metal
