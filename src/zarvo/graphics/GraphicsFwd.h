#pragma once

// Forward declarations of the graphics types, and of the ground-floor types that their interfaces
// name.

namespace zarvo::base::container {
class ByteArray;
}

namespace zarvo::image {
class ImageData;
}

namespace zarvo::graphics {

namespace buffer {
class BufferPool;
class IIndexBuffer;
class IRenderBuffer;
class IVertexBuffer;
struct VertexAttribute;
class VertexComponent;
}  // namespace buffer

namespace device {
class IGraphicsDevice;
class IRenderingContext;
class IRenderTarget;
}  // namespace device

namespace effect {
class IEffectParameter;
class IEffectPass;
class IGraphicsCommand;
class IRenderer;
class ShaderProgram;
}  // namespace effect

namespace material {
class IMaterial;
}

namespace renderable {
class IMeshBuffers;
class IRenderable;
}  // namespace renderable

namespace texture {
class ITexture;
}

}  // namespace zarvo::graphics
