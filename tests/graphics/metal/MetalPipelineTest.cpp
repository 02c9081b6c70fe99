/*
 * Checks what a MetalPipeline works out from shader source and options: reflected parameters,
 * descriptor formats and the modes it gives an encoder. Each test builds the pipeline over a
 * shader library made from inline source and calls makePipeline before reading any result. The
 * last two tests also count log messages, clear the log, and then open a frame to try the pipeline
 * on a live encoder. MetalPipelines is just another name for the shared fixture, which supplies
 * the device, log and frame calls.
 */
#include "tests/graphics/metal/MetalFrameFixture.h"
#include "tests/support/PictureAssertions.h"
#include "zarvo/graphics/metal/MetalPipeline.h"

namespace zarvo::test {
namespace {

using graphics::metal::MetalPipeline;
using graphics::metal::MetalShaderLibrary;
using Kind = graphics::metal::ParameterInfo::Kind;

// The names are mixed on purpose for the reflection test: some map to a known semantic or effect
// parameter, while a_unknown, u_extra and u_other are expected not to. The stride is 8 bytes of
// float2 plus two uchar2 of 2 bytes each, 12 in all.
constexpr char kSource[] = R"(
#pragma vertex_layout stride=12 a_position:float2@0 a_uv_b:uchar2@8 a_unknown:uchar2@10
#ifdef VERTEX_STAGE
layout(std140, binding = 1) uniform vertex_const { mat4 u_vp; float u_unnamed; };
layout(std140, binding = 2) uniform per_shape { mat4 u_mvp; vec4 u_diffuse_color; float u_extra; };
in vec2 a_position;
in vec2 a_uv_b;
out vec2 v_uv;
void vertexFunc() {
    v_uv = a_uv_b;
    gl_Position = u_vp * u_mvp * vec4(a_position, 0.0, 1.0) + u_diffuse_color * u_extra * u_unnamed;
}
#else
layout(binding = 0) uniform sampler2D u_diffuse_texture;
layout(binding = 1) uniform sampler2D u_other;
in vec2 v_uv;
out vec4 color;
void fragmentFunc() { color = texture(u_diffuse_texture, v_uv) * texture(u_other, v_uv); }
#endif
)";

using MetalPipelines = MetalFrameTest;

TEST_F(MetalPipelines, ReflectsBlocksVerticesAndTexturesForTheEffectPasses) {
    auto pipeline = std::make_shared<MetalPipeline>(
        device().getDevice(), std::make_shared<MetalShaderLibrary>(gpu(), kSource, true));
    pipeline->makePipeline();
    ASSERT_TRUE(pipeline->isValid());

    // A name with "vertex" is the vertex buffer before "const" is looked at.
    const auto& vertices = pipeline->getVertexParameters(Kind::VertexBuffer);
    // Parameters are looked up by binding index. Entry 0 holds the vertex attributes and entry 1
    // is the vertex_const block, which has none.
    ASSERT_EQ(vertices.size(), 2U);
    EXPECT_TRUE(vertices.at(1)->vertexAttributeInfo.empty());
    const auto& attributes = vertices.at(0)->vertexAttributeInfo;
    // The layout lists three attributes, but a_unknown has no semantic and is left out.
    ASSERT_EQ(attributes.size(), 2U);
    EXPECT_EQ(attributes[1].first, graphics::buffer::VertexSemantic::UV);
    EXPECT_EQ(attributes[1].second.offset, 8U);

    // Empty because vertex_const, the one block here with "const" in its name, was already filed
    // as a vertex buffer.
    EXPECT_TRUE(pipeline->getVertexParameters(Kind::ConstantBuffer).empty());
    const auto& perShape = *pipeline->getVertexParameters(Kind::OtherBuffer).at(2);
    EXPECT_EQ(perShape.size % perShape.alignment, 0U);
    // A mat4 takes 64 bytes, the vec4 ends at 80 and the float at 84. The size may be larger,
    // since it is rounded up to a multiple of the alignment: 96 if that is 16.
    EXPECT_GE(perShape.size, 84U);
    // Three members are declared, but u_extra matches no effect parameter and is not listed. It
    // still counts towards the block size.
    ASSERT_EQ(perShape.bufferStructInfo.size(), 2U);
    EXPECT_EQ(perShape.bufferStructInfo[1].offset, 64U);
    EXPECT_EQ(perShape.bufferStructInfo[1].type,
              graphics::effect::EffectParameterType::DiffuseColor);

    const auto& textures = pipeline->getFragmentParameters(Kind::Texture);
    EXPECT_EQ(textures.at(0)->effectParameterType,
              graphics::effect::EffectParameterType::DiffuseTexture);
    // An unrecognised texture is still reflected at its binding, only without an effect type.
    EXPECT_FALSE(textures.at(1)->effectParameterType.has_value());
    const auto& samplers = pipeline->getFragmentParameters(Kind::Sampler);
    // Each sampler2D yields both a texture and a sampler under the same index, so the two declared
    // give two entries here.
    ASSERT_EQ(samplers.size(), 2U);
    EXPECT_EQ(samplers.at(0)->effectParameterType,
              graphics::effect::EffectParameterType::DiffuseSampler);
    EXPECT_FALSE(samplers.at(1)->effectParameterType.has_value());
    EXPECT_TRUE(pipeline->getVertexParameters(Kind::Sampler).empty());
}

TEST_F(MetalPipelines, ConstBlockOfTheFragmentStageCountsAsConstant) {
    const auto source = std::string(R"(
#pragma vertex_layout stride=8 a_position:float2@0
#ifdef VERTEX_STAGE
in vec2 a_position;
void vertexFunc() { gl_Position = vec4(a_position, 0.0, 1.0); }
#else
layout(std140, binding = 1) uniform fragment_const { vec4 u_dimmed_color; };
out vec4 color;
void fragmentFunc() { color = u_dimmed_color; }
#endif
)");
    MetalPipeline pipeline(device().getDevice(),
                           std::make_shared<MetalShaderLibrary>(gpu(), source, true));
    pipeline.makePipeline();
    ASSERT_TRUE(pipeline.isValid());
    // The name holds "const" but not "vertex", so the block lands among the constants. Its single
    // vec4 makes 16 bytes.
    EXPECT_EQ(pipeline.getFragmentParameters(Kind::ConstantBuffer).at(1)->size, 16U);
    // No options were set on this pipeline, so the checks from here on pin down its defaults.
    EXPECT_EQ(pipeline.getDepthStencilState(), platform::MTLDepthStencilState{});
    EXPECT_TRUE(pipeline.getColorAttachment().blendingEnabled);
    EXPECT_EQ(pipeline.getPrimitiveType(), platform::MTLPrimitiveType::Triangle);
    const auto& descriptor = pipeline.getDescriptor();
    EXPECT_EQ(descriptor.colorPixelFormat, platform::MTLPixelFormat::BGRA8Unorm);
    EXPECT_EQ(descriptor.depthAttachmentPixelFormat,
              platform::MTLPixelFormat::Depth32Float_Stencil8);
    EXPECT_EQ(descriptor.stencilAttachmentPixelFormat,
              platform::MTLPixelFormat::Depth32Float_Stencil8);
    EXPECT_EQ(descriptor.inputPrimitiveTopology, platform::MTLPrimitiveTopologyClass::Unspecified);
}

TEST_F(MetalPipelines, HandsItsModesToTheEncoderAndReportsThoseTheDeviceCannotCarryOut) {
    using namespace platform;
    MetalPipeline pipeline(device().getDevice(),
                           std::make_shared<MetalShaderLibrary>(gpu(), kSource, true));
    // The options and the vertex descriptor are set before makePipeline, and the descriptor checks
    // below read them back afterwards.
    pipeline.setColorAttachmentOptions({.pixelFormat = MTLPixelFormat::Invalid});
    pipeline.setDepthStencilOptions({.depthStencilPixelFormat = MTLPixelFormat::Invalid});
    pipeline.setRasterizeOptions(
        {.depthClipMode = MTLDepthClipMode::Clamp, .triangleFillMode = MTLTriangleFillMode::Lines});
    pipeline.makeVertexDescriptor(graphics::buffer::VertexComponentPresets::P,
                                  MTLPrimitiveTopologyClass::Line);
    pipeline.makePipeline();
    ASSERT_TRUE(pipeline.isValid());
    EXPECT_EQ(pipeline.getDescriptor().inputPrimitiveTopology, MTLPrimitiveTopologyClass::Line);
    EXPECT_EQ(pipeline.getDescriptor().colorPixelFormat, MTLPixelFormat::Invalid);
    // Only one depth-stencil format was given above, and the stencil attachment must follow it.
    EXPECT_EQ(pipeline.getDescriptor().stencilAttachmentPixelFormat, MTLPixelFormat::Invalid);

    const auto& gpuDevice = gpu();
    // The expected count depends on the device: no message where the mode is supported, exactly
    // one where it is not. The 1 in the text is the numeric value of Lines, and likewise of Clamp
    // below.
    EXPECT_EQ(log().count("Triangle fill mode 1 is not supported"),
              gpuDevice.supportsTriangleFillMode(MTLTriangleFillMode::Lines) ? 0 : 1);
    EXPECT_EQ(log().count("Depth clip mode 1 is not supported"),
              gpuDevice.supportsDepthClipMode(MTLDepthClipMode::Clamp) ? 0 : 1);
    log().clear();

    beginFrame();
    auto& encoder = screenEncoder();
    ASSERT_TRUE(pipeline.setRenderPipelineState(encoder));
    // These two checks do not depend on device support: the encoder must receive the requested
    // modes even where a message was logged.
    EXPECT_EQ(encoder.depthClipMode(), MTLDepthClipMode::Clamp);
    EXPECT_EQ(encoder.triangleFillMode(), MTLTriangleFillMode::Lines);
    endFrame();
    (void)finish();
}

TEST_F(MetalPipelines, ShaderThatFailsIsLoggedWithTheCompilersMessageAndDrawsNothing) {
    MetalPipeline pipeline(
        device().getDevice(),
        std::make_shared<MetalShaderLibrary>(gpu(), "void vertexFunc() { undeclared = 1; }", true));
    pipeline.makePipeline();
    EXPECT_FALSE(pipeline.isValid());
    // Exactly one message is expected for the failed compile, and it must carry the compiler's own
    // text, recognised by the undeclared identifier.
    EXPECT_EQ(log().count("Shader compile error["), 1);
    EXPECT_TRUE(log().contains("undeclared"));
    log().clear();

    beginFrame();
    // An invalid pipeline answers false here instead of binding anything. The frame is still ended
    // normally, so its encoder is closed and the swap takes place.
    EXPECT_FALSE(pipeline.setRenderPipelineState(screenEncoder()));
    endFrame();
    (void)finish();
}

}  // namespace
}  // namespace zarvo::test
