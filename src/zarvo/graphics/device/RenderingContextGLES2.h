/*
 * Shadows OpenGL ES state on the CPU, so that a setter can compare a new value with the last one
 * before it calls the driver. `State` gathers the records: object bindings, vertex attributes,
 * texture units, tests, masks and clear values. Each starts out unknown and must be forgotten
 * whenever GL changes the real value by another route, such as deleting an object or binding a
 * vertex array object. Beside the records, one stencil clear may wait in `_pendingStencilClear`,
 * so the order of clears, state changes and draws matters.
 */
#pragma once

#include <array>
#include <optional>
#include <tuple>
#include <utility>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/buffer/VertexComponent.h"
#include "zarvo/graphics/device/IRenderingContext.h"
#include "zarvo/graphics/texture/TextureLayer.h"

namespace zarvo::graphics::device {

/// The rendering context over OpenGL ES 2. It records the state it has set, to skip calls that
/// would change nothing, so it must be the only user of its GL context; the container may bind its
/// own framebuffer and render buffers between frames.
class RenderingContextGLES2 final : public base::object::ObjectBase<IRenderingContext> {
public:
    void initialize() override;
    void initializeDriverInfo() override;

    [[nodiscard]] Handle makeBufferObject(BufferObjectType type, std::uint32_t byteSize,
                                          BufferUsageType usage) override;
    void bindBufferObject(BufferObjectType type, Handle buffer) override;
    // GL rejects a write past the size given to `makeBufferObject` and leaves the contents alone:
    // 32 bytes at offset 48 do not fit a buffer of 64, since 48 + 32 = 80.
    void updateBufferObject(Handle buffer, BufferObjectType type, const void* data,
                            std::uint32_t byteOffset, std::uint32_t byteSize) override;
    // The name may sit in a binding record and in several attribute records at once; one left
    // behind would suppress a call that is needed.
    void deleteBufferObject(BufferObjectType type, Handle buffer) override;

    void enableVertexAttribute(const buffer::VertexAttribute& attribute,
                               const buffer::IVertexBuffer& vertices) override;
    void disableVertexAttribute(buffer::VertexSemantic semantic) override;

    [[nodiscard]] Handle makeVertexArrayObject() override;
    void bindVertexArrayObject(Handle vertexArray) override;
    void deleteVertexArrayObject(Handle vertexArray) override;

    [[nodiscard]] Handle makeRenderBuffer(std::uint32_t width, std::uint32_t height,
                                          DevicePixelFormat format) override;
    void deleteRenderBuffer(Handle renderBuffer) override;

    [[nodiscard]] Handle makeFrameBufferObject(int width, int height,
                                               const RenderTargetDescriptor& descriptor,
                                               RenderTargetAttachment& attachment) override;
    void resizeFrameBufferObject(Handle frameBuffer, int width, int height,
                                 const RenderTargetDescriptor& descriptor,
                                 const RenderTargetAttachment& attachment) override;
    void deleteFrameBufferObject(Handle frameBuffer) override;

    void bindRenderTarget(const IRenderTarget& target) override;
    void bindDefaultRenderTarget() override;

    // `ShaderRegistry` calls this or `compileFragmentShader` through a member pointer; it takes
    // `std::logic_error` to mean that the source failed, and keeps 0 for such a shader.
    [[nodiscard]] Handle compileVertexShader(const std::string& source) override;
    [[nodiscard]] Handle compileFragmentShader(const std::string& source) override;
    // GL only marks a shader that is still attached to a program, and frees it once it is detached
    // or the program is deleted.
    void deleteShader(Handle shader) override;

    [[nodiscard]] Handle makeProgram() override;
    void compileProgram(Handle program, Handle vertexShader, Handle fragmentShader) override;
    [[nodiscard]] ProgramParameters extractProgramParameters(Handle program) override;
    void bindProgram(Handle program) override;
    void detachShader(Handle program, Handle shader) override;
    void deleteProgram(Handle program) override;

    // None of the `updateParameter` methods names a program: GL writes uniforms to the program in
    // use, so `bindProgram` has to come first.
    void updateParameter1iv(Handle location, const int* values, int count) override;
    void updateParameter2iv(Handle location, const int* values, int count) override;
    void updateParameter3iv(Handle location, const int* values, int count) override;
    void updateParameter4iv(Handle location, const int* values, int count) override;
    void updateParameter1fv(Handle location, const float* values, int count) override;
    void updateParameter2fv(Handle location, const float* values, int count) override;
    void updateParameter3fv(Handle location, const float* values, int count) override;
    void updateParameter4fv(Handle location, const float* values, int count) override;
    void updateParameterMatrix2fv(Handle location, const float* values, int count) override;
    void updateParameterMatrix3fv(Handle location, const float* values, int count) override;
    void updateParameterMatrix4fv(Handle location, const float* values, int count) override;

    [[nodiscard]] Handle makeTexture(TextureTargetType target, image::PixelFormat format,
                                     std::uint32_t width, std::uint32_t height) override;
    void bindTexture(TextureTargetType target, std::uint32_t unit, Handle texture) override;
    void updateTextureParameters(Handle texture, TextureTargetType target,
                                 const SamplerType& sampler) override;
    void updateTexture(Handle texture, TextureTargetType target, image::PixelFormat format,
                       const base::toolkit::RectangleT<int>& area, const void* pixels,
                       bool makeMipmaps) override;
    // A texture can be bound to several units at once, so more than one entry of `textures` may
    // hold its name.
    void deleteTexture(Handle texture) override;

    void setColorMasks(bool red, bool green, bool blue, bool alpha) override;
    void setDepthMask(bool write) override;
    void setStencilMask(std::uint32_t mask) override;
    void setCulling(CullFaceType faces) override;
    void setBlendFactors(const BlendState& state) override;
    void setBlendColor(const Vector4f& color) override;
    void setDepthTest(CompareMode mode) override;
    void setStencilTest(const StencilState& state) override;
    void setPolygonOffset(float factor, float units) override;

    void setViewport(const base::toolkit::SizeT<unsigned int>& viewSize,
                     const base::toolkit::RectangleT<int>& area) override;
    [[nodiscard]] base::toolkit::RectangleT<int> getViewport() const override;

    void setColorBuffer(const Vector4f& color) override;
    void setDepthBuffer(float depth) override;
    void setStencilBuffer(std::uint32_t stencil) override;

    void clearBuffers(ClearMaskType mask) override;
    // `glClear` ignores the viewport and is bounded only by the scissor box, so clearing part of a
    // target needs the scissor test.
    void clearViewport(ClearMaskType mask) override;

    void draw(const renderable::IRenderable& renderable, renderable::IndexRange range) override;

    void readPixels(const base::toolkit::RectangleT<int>& frame,
                    const base::toolkit::RectangleT<int>& area, image::ImageData& image) override;

    void flush() const override;
    void finish() const override;

    /// The framebuffer that `bindDefaultRenderTarget` binds.
    void setDefaultFrameBuffer(Handle frameBuffer) { _defaultFrameBuffer = frameBuffer; }

    // Diagnostics, for use while debugging: drawing never asks OpenGL ES for errors.

    /// The driver's vendor, renderer and version.
    [[nodiscard]] const std::string& getDriverDescription() const { return _driverDescription; }
    /// Throws `std::runtime_error` with the name of a pending error; returns any other code.
    std::uint32_t checkGLError();
    /// Whether `program` could draw in the present state.
    [[nodiscard]] bool validateProgram(Handle program);
    void printBufferObjectStatus(BufferObjectType type, Handle buffer);

private:
    /// One piece of GL state, unknown until it is first set.
    template <typename T>
    class Recorded {
    public:
        /// Records `value`; false when OpenGL ES has it already.
        [[nodiscard]] bool change(const T& value) { return std::exchange(_value, value) != value; }
        // The next `change` then returns true whatever it is given, because an empty optional
        // differs from every value.
        void forget() { _value.reset(); }
        /// Deleted names come back for new objects, which must not pass for bound.
        void forgetIf(const T& value) {
            // With 7 recorded, `forgetIf(7)` empties the record and `forgetIf(8)` leaves it, so
            // deleting an object that is not bound costs no extra call later.
            if (is(value)) forget();
        }
        // False for every value while the state is unknown, even for 0 or false.
        [[nodiscard]] bool is(const T& value) const { return _value == value; }
        // Gives `T{}` while unknown, so a 0 from here may mean a recorded 0 or nothing recorded;
        // `is(0)` tells them apart.
        [[nodiscard]] T value() const { return _value.value_or(T{}); }

    private:
        // Empty means unknown, which is not the same as 0. From empty, `change(0)` is true, a
        // second `change(0)` false and `change(5)` true. The value is stored before the caller has
        // reached GL, so a caller that gets true must make the call, or the record is wrong from
        // then on.
        std::optional<T> _value;
    };

    // `glVertexAttribPointer` fixes buffer, layout and offset in one call, so a change in any of
    // the three means calling it again. Enabling is a separate call and leaves the pointer as it
    // is.
    struct AttributeState {
        Recorded<bool> enabled;
        // The buffer that was bound when the pointer was set. Binding another vertex buffer later
        // does not alter it, so it can differ from `State::vertexBuffer`.
        Recorded<Handle> buffer;
        Recorded<buffer::VertexAttribute> layout;
        /// Where the vertices begin in the buffer.
        Recorded<std::uint32_t> firstByte;
    };

    struct State {
        Recorded<Handle> frameBuffer;
        Recorded<Handle> program;
        Recorded<Handle> vertexBuffer;
        // Part of the bound vertex array object in GL, unlike the vertex buffer binding, which
        // stays the same when the object changes.
        Recorded<Handle> indexBuffer;
        std::array<AttributeState, buffer::kVertexSemanticCount> attributes;
        // `glBindTexture` acts on the active unit, so the unit has to be right before an entry of
        // `textures` can be.
        Recorded<std::uint32_t> activeUnit;
        std::array<Recorded<Handle>, texture::kTextureLayerCount> textures;

        Recorded<std::array<bool, 4>> colorMasks;
        // Masks limit `glClear` as well as drawing: with depth writes off, a depth clear changes
        // nothing.
        Recorded<bool> depthMask;
        Recorded<std::uint32_t> stencilMask;
        // A test that is switched off keeps its settings, so they are recorded apart.
        Recorded<bool> culling;
        Recorded<CullFaceType> culledFaces;
        Recorded<bool> blending;
        Recorded<std::array<BlendMode, 2>> blendModes;
        Recorded<std::array<BlendFactor, 4>> blendFactors;
        Recorded<std::array<float, 4>> blendColor;
        // While the test is off GL writes no depth either, whatever `depthMask` says.
        Recorded<bool> depthTest;
        Recorded<CompareMode> depthFunction;
        Recorded<bool> stencilTest;
        Recorded<std::array<StencilOperation, 3>> stencilOperations;
        // Comparison, reference and read mask go to GL in one call, so they are compared as one
        // value. GL masks both sides: reference 0x12 with read mask 0x0F is compared as 0x02.
        Recorded<std::tuple<CompareMode, std::int32_t, std::uint32_t>> stencilFunction;
        Recorded<bool> polygonOffsetFill;
        Recorded<std::pair<float, float>> polygonOffset;
        Recorded<base::toolkit::RectangleT<int>> viewport;

        Recorded<std::array<float, 4>> clearColor;
        Recorded<float> clearDepth;
        Recorded<std::uint32_t> clearStencil;
    };

    void _resetState();
    // `record` and `capability` must describe the same switch; a mismatched pair would leave one
    // record stale and another claiming what GL does not have.
    void _enable(Recorded<bool>& record, std::uint32_t capability, bool enabled);
    // Attribute arrays and the index buffer binding belong to the vertex array object, so their
    // records describe the wrong one as soon as another is bound.
    void _forgetVertexArrayState();
    // Returns the record itself and not a copy, so that a `change` or `forgetIf` by the caller
    // lands in `_state`.
    Recorded<Handle>& _boundBuffer(BufferObjectType type);
    void _bindFrameBuffer(Handle frameBuffer);
    void _activateUnit(std::uint32_t unit);
    void _bindTextureToEdit(TextureTargetType target, Handle texture);
    void _clearStencilNow();
    void _scissoredClear(ClearMaskType mask);
    void _releaseCompilerAfterCompiling();

    /// A clear of the stencil alone, in the viewport, put off until something tests the stencil.
    struct StencilClear {
        std::uint32_t value = 0;
        // Kept with the value because GL clears only the bits set in the stencil mask, which may
        // have changed by the time the clear is issued. Value 0xFF with mask 0x0F turns a stencil
        // of 0xA0 into 0xAF.
        std::uint32_t writeMask = 0;
    };

    State _state;
    // Holds no rectangle and no framebuffer, so it is tied to those current when it was asked for
    // and would land elsewhere if issued after either changes. Empty means that no clear waits,
    // unlike a waiting clear to 0.
    std::optional<StencilClear> _pendingStencilClear;
    // Setting it binds nothing by itself. 0 is the window system's framebuffer on most platforms,
    // while on iOS the container creates its own with another name.
    Handle _defaultFrameBuffer = 0;
    // OpenGL ES 2 offers vertex array objects only as an extension, so false is the assumption
    // until support is known.
    bool _hasVertexArrayObjects = false;
    /// Whether shaders were compiled or linked since the compiler was last let go.
    bool _compilerInUse = false;
    std::string _driverDescription;
    std::string _extensions;
};

}  // namespace zarvo::graphics::device
