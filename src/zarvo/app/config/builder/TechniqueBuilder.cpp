/*
 * Fills an effect technique from a technique document and the effect documents that its operations
 * name. _build registers the texture targets and then adds the render passes one by one, each with
 * a Cursor of its own that carries the pass index and the next z-order through its operations.
 * Passes and commands of one render pass draw their z-orders from that one cursor, so they are
 * numbered in document order. _makePass and _makeCommand may give null, and then nothing is added.
 */
#include "zarvo/app/config/builder/TechniqueBuilder.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <json/reader.h>
#include <json/value.h>

#include "zarvo/app/config/builder/RenderingNames.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/content/Json.h"
#include "zarvo/content/asset/AssetManager.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/RenderPass.h"

namespace zarvo::app::config::builder {
namespace {

using graphics::effect::EffectTechniqueBase;
using graphics::effect::RenderPass;

constexpr const char* kTechniqueFolder = "svc/config/techniques/";
constexpr const char* kEffectFolder = "svc/config/effects/";
// Each render pass starts again from here, so a "z_order" of 10 or less on its first operation
// changes nothing.
constexpr int kFirstZOrder = 10;
constexpr int kMaxZOrder = std::numeric_limits<int>::max();

// Accepts what a preprocessor takes as a macro name, since DefineVariant writes it into a #define
// line: "NO_FOG2" passes, while "2FOG", "NO-FOG" and an empty name do not.
bool isMacroName(const std::string& name) {
    const auto isWordCharacter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    };
    return !name.empty() && !(name[0] >= '0' && name[0] <= '9') &&
           std::ranges::all_of(name, isWordCharacter);
}

std::string readAsset(const std::string& path) {
    return *content::asset::AssetManager::GetInstance().getStringResource(path, true);
}

/// Of a malformed document, what comes before the error.
Json::Value readDocument(const std::string& path) {
    const auto text = readAsset(path);
    Json::Value document;
    std::string error;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    // An empty text skips the parser, which would report it as an error, and gives a null
    // document, over which the loops of the callers run zero times.
    if (!text.empty() &&
        !reader->parse(text.data(), text.data() + text.size(), &document, &error)) {
        common::log2Error(common::kCoreTag, "%s is malformed: %s", path.c_str(), error.c_str());
    }
    return document;
}

view::RenderTargetSamplerInfo readSampler(const Json::Value& element) {
    return {
        .minFilter = RenderingNames::GetSamplerFilterType(element["minFilter"].asString()),
        .magFilter = RenderingNames::GetSamplerFilterType(element["magFilter"].asString()),
        .wrapS = RenderingNames::GetSamplerWrapType(element["wrapS"].asString()),
        .wrapT = RenderingNames::GetSamplerWrapType(element["wrapT"].asString()),
    };
}

}  // namespace

std::string TechniqueBuilder::ReadEffectFile(const std::string& name) {
    return readAsset(kEffectFolder + name);
}

std::string TechniqueBuilder::GetPassName(const Json::Value& element, const std::string& baseName) {
    const auto suffix = element["suffix_name"].asString();
    // A base name "road" with the suffix "glow" gives "road_glow".
    return suffix.empty() ? baseName : baseName + "_" + suffix;
}

view::ClearBufferElements TechniqueBuilder::GetClearValues(const Json::Value& element) {
    return {.color = GetColor(element["clear_color"]),
            .depth = element["clear_depth"].asFloat(),
            .stencil = element["clear_stencil"].asFloat()};
}

image::Color TechniqueBuilder::GetColor(const Json::Value& text) {
    return image::Color(common::StringUtils::ToHexaUInt(text.asString()));
}

std::vector<TechniqueBuilder::ShaderVariant> TechniqueBuilder::GetShaderVariants(
    const Json::Value& element) {
    std::vector<ShaderVariant> variants;
    for (const auto& entry : element["variants"]) {
        ShaderVariant variant{.define = entry["define"].asString()};
        // Once false it stays false, but the loop goes on over the remaining names.
        bool known = isMacroName(variant.define);
        for (const auto& name : entry["leaves_out"]) {
            const auto feature = graphics::renderable::shaderFeatureNamed(name.asString());
            known = known && feature.has_value();
            if (feature) variant.leftOut |= *feature;
        }
        // One unknown feature drops the whole variant, because a shader built from the names that
        // are known would leave out less than the document says. A variant that leaves out nothing
        // is dropped too. The others are still read.
        if (!known || variant.leftOut == 0) {
            common::log2Error(common::kCoreTag, "skipping the shader variant %s: %s",
                              variant.define.c_str(), entry.toStyledString().c_str());
            continue;
        }
        variants.push_back(std::move(variant));
    }
    return variants;
}

std::string TechniqueBuilder::DefineVariant(const std::string& source,
                                            const ShaderVariant& variant) {
    // On a line of its own, whatever the device puts in front.
    return "\n#define " + variant.define + "\n" + source;
}

void TechniqueBuilder::_build(const std::string& name, EffectTechniqueBase& technique) {
    const auto document = readDocument(kTechniqueFolder + name);
    // Lists written as objects are read as they stand in the document: the order of the render
    // passes and of their operations is the drawing order.
    const auto targets = content::InDocumentOrder(document["render_targets"]);
    // The position counts all the targets, not just textures: a texture that comes second is
    // registered with 1 even when the first target is of another type.
    for (std::uint32_t position = 0; position < targets.size(); ++position) {
        const Json::Value& target = targets[position];
        if (target["type"].asString() == "texture") {
            _addTextureTarget(readSampler(target), position);
        }
    }
    for (const Json::Value& renderPass : content::InDocumentOrder(document["render_pass"])) {
        _addRenderPass(renderPass, technique);
    }
}

std::shared_ptr<RenderPass> TechniqueBuilder::_makeRenderPass(std::uint32_t renderTarget) {
    auto renderPass = std::make_shared<RenderPass>();
    renderPass->setRenderTargetIndex(renderTarget);
    return renderPass;
}

void TechniqueBuilder::_addRenderPass(const Json::Value& element, EffectTechniqueBase& technique) {
    // The count is taken before addRenderPass below, so it is the index that the new render pass
    // is about to get: with two present, 2.
    Cursor cursor{technique, static_cast<std::uint32_t>(technique.getRenderPassCount()),
                  kFirstZOrder};

    auto renderPass = _makeRenderPass(static_cast<std::uint32_t>(element["render_target"].asInt()));
    renderPass->setClearBufferElements(GetClearValues(element));
    technique.addRenderPass(std::move(renderPass));

    // An operation of any other type is passed over without a message and uses up no z-order.
    for (const Json::Value& operation : content::InDocumentOrder(element["operations"])) {
        const auto type = operation["type"].asString();
        if (type == "command") {
            _addCommand(operation, cursor);
        } else if (type == "effect") {
            _addEffect(operation, cursor);
        }
    }
}

int TechniqueBuilder::Cursor::take() {
    // Hands out the current value and moves on: 10, 11, 12. It stops short of the largest int,
    // because incrementing that one would overflow, which is undefined for signed integers.
    if (zOrder < kMaxZOrder) return zOrder++;
    // The exchange sets the flag and returns its old value, so the warning appears once per cursor
    // and thus once per render pass.
    if (!std::exchange(full, true)) {
        common::log2Warn(common::kCoreTag,
                         "render pass %u reaches the largest z-order, %d: the operations after it "
                         "share it, in the order of their files",
                         renderPass, kMaxZOrder);
    }
    return kMaxZOrder;
}

void TechniqueBuilder::_addEffect(const Json::Value& operation, Cursor& cursor) {
    const auto name = operation["name"].asString();
    const Json::Value& zOrder = operation["z_order"];
    // Compared as double because asInt throws for a number that an int cannot hold. A missing
    // "z_order" is not numeric and goes on to asInt, which reads it as 0.
    const bool outOfRange =
        zOrder.isNumeric() &&
        (zOrder.asDouble() > kMaxZOrder || zOrder.asDouble() < std::numeric_limits<int>::min());
    if (outOfRange) {
        common::log2Warn(common::kCoreTag,
                         "effect operation %s: a z_order of %g passes what 32 bits hold, and "
                         "counts as the nearest that they do",
                         name.c_str(), zOrder.asDouble());
        // A value such as 3e9 moves the cursor to the maximum. One such as -3e9 needs no step,
        // since a z-order below the cursor has no effect anyway.
        if (zOrder.asDouble() > 0) cursor.zOrder = kMaxZOrder;
    } else {
        // Can only raise the cursor: at 14, a "z_order" of 5 leaves it at 14 and one of 20 moves
        // it to 20. An operation therefore never falls below the ones before it.
        cursor.zOrder = std::max(cursor.zOrder, zOrder.asInt());
    }

    // The file is found by "effect", while the passes get the operation's "name", so several
    // operations can use one effect under different names.
    const auto effect = readDocument(kEffectFolder + operation["effect"].asString() + "/effect");
    for (const Json::Value& element : content::InDocumentOrder(effect)) {
        // Null is what the parser leaves where it gave up.
        if (element.isNull()) continue;
        if (element["type"].asString() == "command") {
            _addCommand(element, cursor);
        } else if (const auto pass = _makePass(element, name, cursor.renderPass)) {
            // Taken only once the pass exists, so an element that gives none leaves no gap in the
            // numbering.
            pass->setZOrder(cursor.take());
            cursor.technique.addPass(pass, cursor.renderPass);
        }
    }
}

void TechniqueBuilder::_addCommand(const Json::Value& element, Cursor& cursor) {
    // Serves both the commands among a render pass's operations and those inside an effect
    // document; the cursor comes by reference, so both continue the same numbering.
    if (const auto command = _makeCommand(element, cursor.renderPass)) {
        command->setZOrder(cursor.take());
        cursor.technique.addCommand(command, cursor.renderPass);
    }
}

}  // namespace zarvo::app::config::builder
