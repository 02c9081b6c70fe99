#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interface/module/Logger.h"
#include "interface/records/Amounts.h"
#include "interface/records/Colours.h"
#include "interface/records/Texts.h"
#include "zarvo/openapi/gui/GuiComponents.h"
#include "zarvo/openapi/gui/GuiWidgets.h"

namespace zarvo::openapi::widgets {

/// Calls `visit` for the component and each one below it, parents first.
template <class Visit>
void ForEachComponent(const GuiComponentBase* component, const Visit& visit) {
    if (!component) return;
    visit(*component);
    if (const auto* group = dynamic_cast<const GuiComponentGroup*>(component)) {
        for (const auto& child : group->children())
            ForEachComponent(child.get(), visit);
    } else if (const auto* image = dynamic_cast<const GuiImage*>(component)) {
        ForEachComponent(image->child().get(), visit);
    } else if (const auto* frames = dynamic_cast<const GuiAnimatedImage*>(component)) {
        ForEachComponent(frames->child().get(), visit);
    }
}

/// Why a component of the trees cannot be named, as "a component's ID is empty": the first ID that
/// is empty or not UTF-8, which no event or lookup could name. Nothing when every one can.
inline std::optional<std::string> FaultOfIds(const std::vector<const GuiComponentBase*>& trees) {
    std::optional<std::string> fault;
    for (const GuiComponentBase* tree : trees) {
        ForEachComponent(tree, [&](const GuiComponentBase& component) {
            if (!fault) fault = texts::FaultOfName(component.componentId(), "a component's ID");
        });
    }
    return fault;
}

/// Why the trees cannot be drawn, as "its component title's text 1 stops being UTF-8 at byte 2":
/// the first line of text that is not UTF-8. Nothing when every line is.
inline std::optional<std::string> FaultOfTexts(const std::vector<const GuiComponentBase*>& trees) {
    std::optional<std::string> fault;
    for (const GuiComponentBase* tree : trees) {
        ForEachComponent(tree, [&](const GuiComponentBase& component) {
            const auto* text = dynamic_cast<const GuiText*>(&component);
            for (std::int64_t line = 0; text && !fault && line < text->textCount(); ++line) {
                fault = texts::FaultOfText(
                    text->text(line),
                    "its component " + component.componentId() + "'s text " + std::to_string(line));
            }
        });
    }
    return fault;
}

/// Why the trees cannot be drawn, as "its component list's background colour (nan, 0, 0, 1) is
/// not finite": the first colour of a layout or a text that is not. Nothing when every one is.
inline std::optional<std::string> FaultOfColours(
    const std::vector<const GuiComponentBase*>& trees) {
    std::optional<std::string> fault;
    const auto check = [&fault](UIColor colour, const std::string& name) {
        if (!fault) fault = colours::FaultOf(colour, name);
    };
    for (const GuiComponentBase* tree : trees) {
        ForEachComponent(tree, [&](const GuiComponentBase& component) {
            const std::string name = "its component " + component.componentId() + "'s ";
            if (const auto* layout = dynamic_cast<const GuiLayout*>(&component)) {
                check(layout->bgColor(), name + "background colour");
                check(layout->splitLineColor(), name + "split line colour");
            }
            const auto* text = dynamic_cast<const GuiText*>(&component);
            for (std::int64_t line = 0; text && line < text->textCount(); ++line) {
                const std::string which = name + "text " + std::to_string(line) + "'s ";
                check(text->textStyle(line).fontColor, which + "font colour");
                check(text->textStyle(line).strokeColor, which + "stroke colour");
            }
        });
    }
    return fault;
}

/// Why the trees cannot be laid out, as "its component list's left padding, -3, is negative": the
/// first padding or split line width below 0. Nothing when none is.
inline std::optional<std::string> FaultOfLengths(
    const std::vector<const GuiComponentBase*>& trees) {
    std::optional<std::string> fault;
    const auto check = [&fault](std::int64_t length, const std::string& name) {
        if (!fault && length < 0) fault = name + ", " + std::to_string(length) + ", is negative";
    };
    for (const GuiComponentBase* tree : trees) {
        ForEachComponent(tree, [&](const GuiComponentBase& component) {
            const std::string name = "its component " + component.componentId() + "'s ";
            const GuiPadding padding = component.padding();
            check(padding.left, name + "left padding");
            check(padding.right, name + "right padding");
            check(padding.top, name + "top padding");
            check(padding.bottom, name + "bottom padding");
            if (const auto* layout = dynamic_cast<const GuiLayout*>(&component)) {
                check(layout->splitLineWidth(), name + "split line width");
            }
        });
    }
    return fault;
}

/// The images of the trees that have no picture, as "its component icon has no image" or "its
/// components icon and frame have no image"; nothing when every one has its picture.
inline std::optional<std::string> FaultOfImages(const std::vector<const GuiComponentBase*>& trees) {
    std::vector<std::string> missing;
    for (const GuiComponentBase* tree : trees) {
        ForEachComponent(tree, [&](const GuiComponentBase& component) {
            const auto* image = dynamic_cast<const GuiImage*>(&component);
            if (image && !image->image()) missing.push_back(component.componentId());
        });
    }
    if (missing.empty()) return std::nullopt;
    if (missing.size() == 1) return "its component " + missing.front() + " has no image";
    std::string names;
    for (std::size_t index = 0; index < missing.size(); ++index) {
        if (index > 0) names += index + 1 == missing.size() ? " and " : ", ";
        names += missing[index];
    }
    return "its components " + names + " have no image";
}

/// The end of the line that tells of the first integer of the trees that the engine stores
/// narrower than it came, as "its component frames's play count, 4294967296, lies above the most it
/// takes, 2147483647, and stands for it"; nothing when every one fits.
inline std::optional<std::string> CapOfIntegers(const std::vector<const GuiComponentBase*>& trees) {
    std::optional<std::string> cap;
    const auto check = [&cap](std::optional<std::string> found) {
        if (!cap) cap = std::move(found);
    };
    const auto checkSize = [&check](GuiSize size, const std::string& name) {
        check(amounts::CapOfStored<std::uint32_t>(size.width, name + "image width"));
        check(amounts::CapOfStored<std::uint32_t>(size.height, name + "image height"));
    };
    for (const GuiComponentBase* tree : trees) {
        ForEachComponent(tree, [&](const GuiComponentBase& component) {
            const std::string name = "its component " + component.componentId() + "'s ";
            if (const auto* layout = dynamic_cast<const GuiLayout*>(&component)) {
                check(amounts::CapOfStored<std::int32_t>(layout->splitLineWidth(),
                                                         name + "split line width"));
            } else if (const auto* image = dynamic_cast<const GuiImage*>(&component)) {
                checkSize(image->imageSize(), name);
                const GuiEdgeInsets insets = image->imageStretch();
                for (const auto inset : {insets.top, insets.left, insets.bottom, insets.right})
                    check(amounts::CapOfStored<std::int32_t>(inset, name + "stretch inset"));
                if (const auto* button = dynamic_cast<const GuiButton*>(image)) {
                    checkSize(button->pressedImageSize(), name + "pressed ");
                }
            } else if (const auto* frames = dynamic_cast<const GuiAnimatedImage*>(&component)) {
                checkSize(frames->imageSize(), name);
                check(amounts::CapOfStored<std::uint32_t>(frames->duration(), name + "duration"));
                check(amounts::CapOfStored<std::int32_t>(frames->playCount(), name + "play count"));
            } else if (const auto* text = dynamic_cast<const GuiText*>(&component)) {
                for (std::int64_t line = 0; line < text->textCount(); ++line) {
                    const TextStyle& style = text->textStyle(line);
                    const std::string where = name + "line " + std::to_string(line) + "'s ";
                    check(amounts::CapOfStored<std::uint32_t>(style.fontSize, where + "font size"));
                    check(amounts::CapOfStored<std::uint32_t>(style.strokeThickness,
                                                              where + "stroke thickness"));
                }
            }
        });
    }
    return cap;
}

/// The animations of the trees that have no frame, as "its component spin has no images to show";
/// nothing when every one has a frame.
inline std::optional<std::string> FaultOfFrames(const std::vector<const GuiComponentBase*>& trees) {
    std::optional<std::string> fault;
    for (const GuiComponentBase* tree : trees) {
        ForEachComponent(tree, [&](const GuiComponentBase& component) {
            const auto* frames = dynamic_cast<const GuiAnimatedImage*>(&component);
            if (!fault && frames && frames->images().empty()) {
                fault = "its component " + component.componentId() + " has no images to show";
            }
        });
    }
    return fault;
}

/// The trees that the bridge reads of the widget.
inline std::vector<const GuiComponentBase*> TreesOf(const SpriteGui& sprite) {
    return {sprite.main().get()};
}
inline std::vector<const GuiComponentBase*> TreesOf(const InfoWindow& window) {
    return {window.body().get(), window.tail().get()};
}

/// The widget as a warning names it, such as "sprite clock".
inline std::string NameOf(const SpriteGui& sprite) {
    return "sprite " + sprite.name();
}
inline std::string NameOf(const InfoWindow& window) {
    return "info window " + window.name();
}

/// Whether `operation` must refuse the widget, named as "sprite clock", because a component ID is
/// empty or not UTF-8, a text of its trees
/// is not UTF-8, a colour not finite or a padding or
/// line width negative; if so it has warned, ending with `outcome`. Images without
/// a picture only get a warning: the placeholder stands in for each; so do animations without
/// frames. An integer wider than the
/// engine keeps is held at the nearer end of its range, with one line.
inline bool Refuses(const char* operation, const std::string& widget,
                    const std::vector<const GuiComponentBase*>& trees, const char* outcome) {
    // The others name components by their IDs, which must be shown first.
    auto fault = FaultOfIds(trees);
    if (!fault) fault = FaultOfTexts(trees);
    if (!fault) fault = FaultOfColours(trees);
    if (!fault) fault = FaultOfLengths(trees);
    if (fault) {
        Logger::logWarn(std::string(operation) + " refused for " + widget + ": " + *fault + "; " +
                        outcome);
        return true;
    }
    if (const auto cap = CapOfIntegers(trees)) {
        Logger::logWarn(std::string(operation) + " for " + widget + ": " + *cap);
    }
    if (const auto fault = FaultOfImages(trees)) {
        Logger::logWarn(std::string(operation) + " for " + widget + ": " + *fault +
                        ", so an empty placeholder stands in");
    }
    if (const auto fault = FaultOfFrames(trees)) {
        Logger::logWarn(std::string(operation) + " for " + widget + ": " + *fault);
    }
    return false;
}

}  // namespace zarvo::openapi::widgets
