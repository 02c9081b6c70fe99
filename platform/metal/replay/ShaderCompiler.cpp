/*
 * Turns one GLSL source into a vertex and a fragment shader, links them into a program, and asks
 * GL which buffers, textures and samplers that program takes. `compile` takes the vertex layout
 * out of the source, and `link` needs it twice: to place the attributes before linking and to fill
 * the vertex array afterwards. Reflection then moves blocks and textures from their per-stage
 * index to a binding point of their own. GL objects are handed to their owners as soon as they
 * exist, since a later step may throw.
 */
#include "platform/metal/replay/ShaderCompiler.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "platform/metal/replay/GLNames.h"
#include "platform/metal/replay/Recording.h"

namespace zarvo::platform::metal {
namespace {

constexpr std::string_view kLayoutPragma = "#pragma vertex_layout";
constexpr char kPrelude[] =
    "#version 310 es\nprecision highp float;\nprecision highp int;\n#define texture2D texture\n";

MTLScalarType scalarTypeNamed(std::string_view name) {
    if (name == "float") return MTLScalarType::Float;
    if (name == "char") return MTLScalarType::Char;
    if (name == "uchar") return MTLScalarType::UChar;
    if (name == "short") return MTLScalarType::Short;
    if (name == "ushort") return MTLScalarType::UShort;
    throw std::runtime_error("vertex_layout: unknown type " + std::string(name));
}

/// Reads "name:type4@offset".
MTLStructMember parseAttribute(const std::string& word) {
    std::array<char, 64> name{};
    std::array<char, 8> type{};
    int count = 0;
    unsigned offset = 0;
    // For "position:float3@12" the four fields are position, float, 3 and 12. Each text width is
    // one below its array's size, which leaves room for the terminating zero; the count is a
    // single digit.
    if (std::sscanf(word.c_str(), "%63[^:]:%7[a-z]%1d@%u", name.data(), type.data(), &count,
                    &offset) != 4) {
        throw std::runtime_error("vertex_layout: cannot read " + word);
    }
    return {name.data(), offset, {scalarTypeNamed(type.data()), count}};
}

/// Takes the layout line out of the source, since it is no GLSL.
MTLArgument extractVertexLayout(std::string& source) {
    MTLArgument layout{.name = "vertex"};
    const std::size_t start = source.find(kLayoutPragma);
    if (start == std::string::npos) return layout;
    const std::size_t length = source.find('\n', start) - start;

    std::istringstream words(source.substr(start, length).substr(kLayoutPragma.size()));
    source.erase(start, length);
    for (std::string word; words >> word;) {
        // A word that is no stride is read as an attribute, and the order of the attributes
        // becomes their locations. "stride=20 position:float3@0 uv:float2@12" sets bufferDataSize
        // to 20 and gives two members, for locations 0 and 1.
        if (std::sscanf(word.c_str(), "stride=%u", &layout.bufferDataSize) != 1) {
            layout.members.push_back(parseAttribute(word));
        }
    }
    return layout;
}

// Works for shaders and programs alike, since both log getters take the same parameters. The
// message is cut at 2047 characters.
template <class GetLog>
[[noreturn]] void throwInfoLog(GLuint name, GetLog getLog) {
    std::array<char, 2048> log{};
    getLog(name, log.size(), nullptr, log.data());
    throw std::runtime_error(log.data());
}

void compileStage(GLuint shader, const char* stage, const std::string& source, const char* entry) {
    const std::string text = std::string(kPrelude) + "#define " + stage + "\n#line 1\n" + source +
                             "\nvoid main() { " + entry + "(); }\n";
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throwInfoLog(shader, glGetShaderInfoLog);
}

/// One uniform or uniform block of a linked program.
struct ProgramResource {
    GLuint program;
    GLenum kind;
    GLuint index;

    [[nodiscard]] GLint property(GLenum name) const {
        GLint value = 0;
        glGetProgramResourceiv(program, kind, index, 1, &name, 1, nullptr, &value);
        return value;
    }

    [[nodiscard]] std::string name() const {
        std::array<char, 128> text{};
        glGetProgramResourceName(program, kind, index, text.size(), nullptr, text.data());
        return text.data();
    }

    [[nodiscard]] bool isUsed() const {
        return property(GL_REFERENCED_BY_VERTEX_SHADER) ||
               property(GL_REFERENCED_BY_FRAGMENT_SHADER);
    }

    // A resource that both stages read is listed once, under the vertex stage.
    [[nodiscard]] Stage stage() const {
        return property(GL_REFERENCED_BY_VERTEX_SHADER) ? kVertexStage : kFragmentStage;
    }
};

std::vector<ProgramResource> resourcesOf(GLuint program, GLenum kind) {
    GLint count = 0;
    glGetProgramInterfaceiv(program, kind, GL_ACTIVE_RESOURCES, &count);
    std::vector<ProgramResource> resources;
    resources.reserve(count);
    for (GLint index = 0; index < count; ++index) {
        resources.push_back({program, kind, static_cast<GLuint>(index)});
    }
    return resources;
}

// Used for the members of blocks; a member of another type, such as a vec3, makes the whole link
// fail.
MTLDataType dataTypeOf(const ProgramResource& uniform) {
    switch (uniform.property(GL_TYPE)) {
        case GL_FLOAT: return {.count = 1};
        case GL_FLOAT_VEC4: return {.count = 4};
        case GL_FLOAT_MAT4: return {.count = 16};
        default: throw std::runtime_error(uniform.name() + " is no float, vec4 or mat4");
    }
}

// "color_texture" becomes "color_sampler". Only the last "_texture" is replaced, and a name
// without it stays as it is, so the sampler then shares the texture's name.
std::string samplerNameOf(std::string texture) {
    constexpr std::string_view kTexture = "_texture";
    if (const auto at = texture.rfind(kTexture); at != std::string::npos) {
        texture.replace(at, kTexture.size(), "_sampler");
    }
    return texture;
}

bool isColorFormat(MTLPixelFormat format) {
    return format != MTLPixelFormat::Depth32Float_Stencil8;
}

void requireAttachmentFormats(const MTLRenderPipelineDescriptor& descriptor) {
    const auto isDepthOrNone = [](MTLPixelFormat format) {
        return format == MTLPixelFormat::Invalid || format == MTLPixelFormat::Depth32Float_Stencil8;
    };
    if (!isColorFormat(descriptor.colorPixelFormat) ||
        !isDepthOrNone(descriptor.depthAttachmentPixelFormat) ||
        !isDepthOrNone(descriptor.stencilAttachmentPixelFormat)) {
        throw std::runtime_error("the pipeline's attachment pixel formats are not supported");
    }
}

/// Lists the argument, and returns GL's binding point for it: GL has one numbering for all stages.
GLuint addArgument(MTLRenderPipelineReflection& reflection, Stage stage, MTLArgument argument,
                   std::size_t perStage) {
    auto& listed =
        stage == kVertexStage ? reflection.vertexArguments : reflection.fragmentArguments;
    // An index is unique per stage and type: texture 0 and sampler 0 may stand side by side, but
    // two buffers 0 may not.
    const bool taken = std::ranges::any_of(listed, [&](const MTLArgument& other) {
        return other.type == argument.type && other.index == argument.index;
    });
    if (taken || argument.index >= perStage) {
        throw std::runtime_error(argument.name + " has a binding that is taken or too high");
    }
    // Each stage owns a run of perStage numbers: with 16 per stage, index 3 of stage 1 gets 1 * 16
    // + 3 = 19. An index of perStage or more would fall outside its run, hence the check above.
    // The index is read from the stored element because the argument has been moved from.
    return stage * perStage + listed.emplace_back(std::move(argument)).index;
}

void reflectBlocks(GLuint program, MTLRenderPipelineReflection& reflection) {
    GLint alignment = 1;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
    const auto uniforms = resourcesOf(program, GL_UNIFORM);

    for (const ProgramResource& block : resourcesOf(program, GL_UNIFORM_BLOCK)) {
        if (!block.isUsed()) continue;
        MTLArgument argument{.name = block.name()};
        argument.index = block.property(GL_BUFFER_BINDING);
        argument.bufferAlignment = alignment;
        argument.bufferDataSize = block.property(GL_BUFFER_DATA_SIZE);
        for (const ProgramResource& uniform : uniforms) {
            // Uniforms outside blocks have a block index of -1, which matches none.
            if (uniform.property(GL_BLOCK_INDEX) != static_cast<GLint>(block.index)) continue;
            const auto offset = static_cast<std::uint32_t>(uniform.property(GL_OFFSET));
            argument.members.push_back({uniform.name(), offset, dataTypeOf(uniform)});
        }
        // GL promises no useful order for its uniforms, so the members are put into the order of
        // the buffer.
        std::ranges::sort(argument.members, {}, &MTLStructMember::offset);
        glUniformBlockBinding(
            program, block.index,
            addArgument(reflection, block.stage(), std::move(argument), kMTLBuffersPerStage));
    }
}

void reflectTextures(GLuint program, MTLRenderPipelineReflection& reflection) {
    for (const ProgramResource& uniform : resourcesOf(program, GL_UNIFORM)) {
        if (uniform.property(GL_TYPE) != GL_SAMPLER_2D) continue;
        const GLint location = uniform.property(GL_LOCATION);
        GLint binding = 0;
        // A sampler uniform starts with the value of its `binding` qualifier, or 0 without one.
        // That is the per-stage index, and it must be read before the unit below overwrites it.
        glGetUniformiv(program, location, &binding);
        const auto index = static_cast<std::uint32_t>(binding);
        const GLuint unit =
            addArgument(reflection, uniform.stage(),
                        {uniform.name(), MTLArgumentType::Texture, index}, kMTLTexturesPerStage);
        glProgramUniform1i(program, location, static_cast<GLint>(unit));
        // GLSL joins a texture and its sampler in one uniform, so both are listed under the same
        // index.
        addArgument(reflection, uniform.stage(),
                    {samplerNameOf(uniform.name()), MTLArgumentType::Sampler, index},
                    kMTLTexturesPerStage);
    }
}

/// Attribute i is at location i, and all come from vertex buffer 0.
void describeVertices(GLuint vertexArray, const MTLArgument& layout) {
    glBindVertexArray(vertexArray);
    for (GLuint location = 0; location < layout.members.size(); ++location) {
        const MTLStructMember& attribute = layout.members[location];
        glEnableVertexAttribArray(location);
        // GL_FALSE keeps integers unscaled: a uchar of 200 reaches the shader as 200.0. No stride
        // is given here, because with this call it belongs to the binding of the buffer.
        glVertexAttribFormat(location, attribute.dataType.count, toGL(attribute.dataType.scalar),
                             GL_FALSE, attribute.offset);
        glVertexAttribBinding(location, 0);
    }
    glBindVertexArray(0);
}

}  // namespace

std::shared_ptr<MTLLibrary> ShaderCompiler::compile(std::string source) const {
    auto library = std::make_shared<MTLLibrary>();
    library->_vertexLayout = extractVertexLayout(source);
    library->_vertexShader.adopt(glCreateShader(GL_VERTEX_SHADER), glDeleteShader, _graveyard);
    library->_fragmentShader.adopt(glCreateShader(GL_FRAGMENT_SHADER), glDeleteShader, _graveyard);
    compileStage(library->_vertexShader.name(), "VERTEX_STAGE", source, "vertexFunc");
    compileStage(library->_fragmentShader.name(), "FRAGMENT_STAGE", source, "fragmentFunc");
    return library;
}

std::shared_ptr<MTLRenderPipelineState> ShaderCompiler::link(
    const MTLRenderPipelineDescriptor& descriptor) const {
    if (!descriptor.library) throw std::runtime_error("the pipeline has no functions");
    requireAttachmentFormats(descriptor);
    const MTLLibrary& library = *descriptor.library;
    const MTLArgument& layout = library._vertexLayout;

    auto pipeline = std::make_shared<MTLRenderPipelineState>();
    pipeline->_descriptor = descriptor;
    const GLuint program = glCreateProgram();
    pipeline->_program.adopt(program, glDeleteProgram, _graveyard);

    glAttachShader(program, library._vertexShader.name());
    glAttachShader(program, library._fragmentShader.name());
    // Locations take effect only at the next link, so they must be set before it. They follow the
    // order of the layout's members, as `describeVertices` does.
    for (GLuint location = 0; location < layout.members.size(); ++location) {
        glBindAttribLocation(program, location, layout.members[location].name.c_str());
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throwInfoLog(program, glGetProgramInfoLog);

    // Listed first, so that it holds its index: a vertex block has the same default argument type
    // and is refused if its binding equals the layout's index. Without attributes that index stays
    // free.
    if (!layout.members.empty()) pipeline->_reflection.vertexArguments.push_back(layout);
    reflectBlocks(program, pipeline->_reflection);
    reflectTextures(program, pipeline->_reflection);

    generate<glGenVertexArrays, glDeleteVertexArrays>(pipeline->_vertexArray, _graveyard);
    describeVertices(pipeline->_vertexArray.name(), layout);
    return pipeline;
}

}  // namespace zarvo::platform::metal
