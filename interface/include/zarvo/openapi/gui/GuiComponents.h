#pragma once
#pragma GCC visibility push(default)

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/gui/GuiTypes.h"
#include "zarvo/openapi/label/TextStyle.h"

namespace zarvo::openapi {

class GuiBase;

/// The content of a widget: a tree of records that the host builds freely. Changes reach the engine
/// when the widget's `updateGui` is called; only animated images act at once. Main thread only.
///
/// The host makes components with `create` and holds them, or hands them to a container, which
/// holds its children. The bridge reads a widget's whole tree in a later frame, when it builds the
/// engine widget, so a tree must not change from another thread. A component knows the widget at
/// the root of its tree weakly, to name it; it follows the last container that took it. A tree
/// never holds itself: a container refuses, with a warning, a child that is the container or holds
/// it.
class GuiComponentBase : public std::enable_shared_from_this<GuiComponentBase> {
public:
    GuiComponentBase(const GuiComponentBase&) = delete;
    GuiComponentBase& operator=(const GuiComponentBase&) = delete;
    virtual ~GuiComponentBase() = default;

    [[nodiscard]] GuiComponentType type() const { return _type; }
    [[nodiscard]] const std::string& componentId() const { return _componentId; }

    [[nodiscard]] GuiPadding padding() const { return _padding; }
    void setPadding(GuiPadding padding) { _padding = padding; }
    /// The point of the component that its place refers to.
    [[nodiscard]] GuiAlignment origin() const { return _origin; }
    void setOrigin(GuiAlignment origin) { _origin = origin; }
    /// Its place in the cell that its parent gives it.
    [[nodiscard]] GuiAlignment align() const { return _align; }
    void setAlign(GuiAlignment align) { _align = align; }

    /// A component below this one, not this one itself.
    [[nodiscard]] virtual std::shared_ptr<GuiComponentBase> getChild(
        const std::string& /*name*/) const {
        return nullptr;
    }

    /// The widget whose tree this is; set by the widget and by containers.
    virtual void setRootGui(const std::weak_ptr<GuiBase>& gui) { _rootGui = gui; }
    [[nodiscard]] std::shared_ptr<GuiBase> rootGui() const { return _rootGui.lock(); }

protected:
    GuiComponentBase(std::string componentId, GuiComponentType type)
        : _type(type), _componentId(std::move(componentId)) {}

    /// Whether `parent` must refuse `child`, because the child is the parent or holds it; if so it
    /// has warned, naming both.
    static bool _refusesAsChild(const char* operation, const GuiComponentBase& parent,
                                const GuiComponentBase& child);

    /// A component below `child`, or `child` itself, by name.
    static std::shared_ptr<GuiComponentBase> _findBelow(
        const std::shared_ptr<GuiComponentBase>& child, const std::string& name) {
        if (!child) return nullptr;
        if (auto found = child->getChild(name)) return found;
        return child->componentId() == name ? child : nullptr;
    }

    GuiComponentType _type;

private:
    GuiPadding _padding{};
    GuiAlignment _origin{};
    GuiAlignment _align{};
    std::string _componentId;
    std::weak_ptr<GuiBase> _rootGui;
};

/// Components with children, laid out in their order. It holds its children; looking one up by ID
/// reaches the last one added with that ID.
class GuiComponentGroup : public GuiComponentBase {
public:
    /// Refuses, with a warning, a component that is this one or holds it.
    void addChild(const std::shared_ptr<GuiComponentBase>& component);
    /// A later child with the same ID is the one that lookups and removal reach; an ID that no
    /// child has is refused with a warning.
    void removeChild(const std::string& componentId);
    [[nodiscard]] bool hasChildren() const { return !_childrenArray.empty(); }
    [[nodiscard]] const std::vector<std::shared_ptr<GuiComponentBase>>& children() const {
        return _childrenArray;
    }
    [[nodiscard]] std::shared_ptr<GuiComponentBase> getChild(
        const std::string& name) const override;
    void setRootGui(const std::weak_ptr<GuiBase>& gui) override;

protected:
    using GuiComponentBase::GuiComponentBase;

private:
    std::vector<std::shared_ptr<GuiComponentBase>> _childrenArray;
    std::map<std::string, std::shared_ptr<GuiComponentBase>> _children;
};

/// Stacks its children vertically (the default) or horizontally, optionally with lines between
/// them. Defaults: a clear background, no split lines; when shown, they are red and 2 pixels wide
/// at 2 pixels a point.
class GuiLayout final : public GuiComponentGroup {
public:
    static std::shared_ptr<GuiLayout> create(std::string componentId,
                                             LayoutArrangement arrangement = {}) {
        return std::shared_ptr<GuiLayout>(new GuiLayout(std::move(componentId), arrangement));
    }

    [[nodiscard]] LayoutArrangement arrangement() const {
        return _type == GuiComponentType::verticalLayout ? LayoutArrangement::vertical
                                                         : LayoutArrangement::horizontal;
    }
    void setArrangement(LayoutArrangement arrangement) { _type = typeOf(arrangement); }

    [[nodiscard]] bool showSplitLine() const { return _showSplitLine; }
    void setShowSplitLine(bool show) { _showSplitLine = show; }
    [[nodiscard]] UIColor bgColor() const { return _bgColor; }
    void setBgColor(UIColor color) { _bgColor = color; }
    [[nodiscard]] UIColor splitLineColor() const { return _lineColor; }
    void setSplitLineColor(UIColor color) { _lineColor = color; }
    /// In pixels at 2 pixels a point.
    [[nodiscard]] std::int64_t splitLineWidth() const { return _lineWidth; }
    void setSplitLineWidth(std::int64_t width) { _lineWidth = width; }

private:
    static GuiComponentType typeOf(LayoutArrangement arrangement) {
        return arrangement == LayoutArrangement::vertical ? GuiComponentType::verticalLayout
                                                          : GuiComponentType::horizontalLayout;
    }
    GuiLayout(std::string componentId, LayoutArrangement arrangement)
        : GuiComponentGroup(std::move(componentId), typeOf(arrangement)) {}

    bool _showSplitLine = false;
    UIColor _bgColor{1, 1, 1, 0};
    UIColor _lineColor{1, 0, 0, 1};
    std::int64_t _lineWidth = 2;
};

/// An image, stretchable once it has stretch insets, that may hold one component over it. A
/// stretchable image keeps its borders at their size and grows to hold its child inside them;
/// without an image it draws nothing.
class GuiImage : public GuiComponentBase {
public:
    static std::shared_ptr<GuiImage> create(std::string componentId) {
        return std::shared_ptr<GuiImage>(
            new GuiImage(std::move(componentId), GuiComponentType::image));
    }

    [[nodiscard]] const std::optional<UIImage>& image() const { return _image; }
    void setImage(std::optional<UIImage> image) { _image = std::move(image); }
    /// In pixels at 2 pixels a point. Only a plain image is drawn at this size; a stretchable
    /// image or a button takes its size from its image and its child.
    [[nodiscard]] GuiSize imageSize() const { return _size; }
    void setImageSize(GuiSize size) { _size = size; }
    [[nodiscard]] GuiEdgeInsets imageStretch() const { return _capInset; }
    /// Insets other than all 0 make the image stretchable, for good.
    void setImageStretch(GuiEdgeInsets insets);
    [[nodiscard]] const std::shared_ptr<GuiComponentBase>& child() const { return _child; }
    /// Refuses, with a warning, a component that is this one or holds it.
    void setChild(std::shared_ptr<GuiComponentBase> child);

    [[nodiscard]] std::shared_ptr<GuiComponentBase> getChild(
        const std::string& name) const override;
    void setRootGui(const std::weak_ptr<GuiBase>& gui) override;

protected:
    using GuiComponentBase::GuiComponentBase;

private:
    std::optional<UIImage> _image;
    GuiSize _size{};
    GuiEdgeInsets _capInset{};
    std::shared_ptr<GuiComponentBase> _child;
};

/// An image that reports taps to its widget's tap event with its ID, and takes them from the map
/// beneath it. It is drawn as one plain image, stretched whole to the size of its child; its
/// stretch insets keep no border. Without a pressed image it shows its own image when pressed;
/// sizes are pixels at 2 pixels a point.
class GuiButton final : public GuiImage {
public:
    static std::shared_ptr<GuiButton> create(std::string componentId) {
        return std::shared_ptr<GuiButton>(new GuiButton(std::move(componentId)));
    }

    [[nodiscard]] const std::optional<UIImage>& pressedImage() const { return _pressedImage; }
    void setPressedImage(std::optional<UIImage> image) { _pressedImage = std::move(image); }
    [[nodiscard]] GuiSize pressedImageSize() const { return _pressedImageSize; }
    void setPressedImageSize(GuiSize size) { _pressedImageSize = size; }

private:
    explicit GuiButton(std::string componentId)
        : GuiImage(std::move(componentId), GuiComponentType::button) {}

    std::optional<UIImage> _pressedImage;
    GuiSize _pressedImageSize{};
};

/// Lines of text, one below the other, each in its own style (font size in pixels at 2 pixels a
/// point, colours, stroke); the font is the map's. Without lines it draws nothing.
class GuiText final : public GuiComponentBase {
public:
    static std::shared_ptr<GuiText> create(std::string componentId) {
        return std::shared_ptr<GuiText>(new GuiText(std::move(componentId)));
    }

    void addText(std::string text, TextStyle style);
    /// Throws std::out_of_range for an index outside the lines.
    [[nodiscard]] const std::string& text(std::int64_t index) const;
    [[nodiscard]] const TextStyle& textStyle(std::int64_t index) const;
    [[nodiscard]] std::int64_t textCount() const {
        return static_cast<std::int64_t>(_texts.size());
    }
    /// Ignores an index outside the lines; without a style the line keeps its own.
    void updateText(std::int64_t index, std::string text, std::optional<TextStyle> style = {});

private:
    explicit GuiText(std::string componentId)
        : GuiComponentBase(std::move(componentId), GuiComponentType::text) {}

    std::vector<std::pair<std::string, TextStyle>> _texts;
};

/// Frames shown one after the other in the place of the first, which gives the size unless
/// `imageSize` does; later frames of another size show their top left part. Needs two frames or
/// more to play; the widget's animation event reports its states. Not playing until `start`.
class GuiAnimatedImage final : public GuiComponentBase {
public:
    static std::shared_ptr<GuiAnimatedImage> create(std::string componentId) {
        return std::shared_ptr<GuiAnimatedImage>(new GuiAnimatedImage(std::move(componentId)));
    }

    [[nodiscard]] const std::vector<UIImage>& images() const { return _images; }
    void addImages(const std::vector<UIImage>& images);
    [[nodiscard]] GuiSize imageSize() const { return _size; }
    void setImageSize(GuiSize size) { _size = size; }
    /// How long each frame shows, in milliseconds.
    [[nodiscard]] std::uint64_t duration() const { return _duration; }
    void setDuration(std::uint64_t milliseconds) { _duration = milliseconds; }
    /// Rounds through the frames; 0 plays without end.
    [[nodiscard]] std::uint64_t playCount() const { return _playCount; }
    void setPlayCount(std::uint64_t count) { _playCount = count; }
    [[nodiscard]] const std::shared_ptr<GuiComponentBase>& child() const { return _child; }
    /// Refuses, with a warning, a component that is this one or holds it.
    void setChild(std::shared_ptr<GuiComponentBase> child);

    [[nodiscard]] std::shared_ptr<GuiComponentBase> getChild(
        const std::string& name) const override;
    void setRootGui(const std::weak_ptr<GuiBase>& gui) override;

    /// Act at once on an attached widget; do nothing otherwise.
    void start();
    void stop();
    void pause();
    void resume();

private:
    explicit GuiAnimatedImage(std::string componentId)
        : GuiComponentBase(std::move(componentId), GuiComponentType::animatedImage) {}

    std::vector<UIImage> _images;
    GuiSize _size{};
    std::uint64_t _duration = 0;
    std::uint64_t _playCount = 0;
    std::shared_ptr<GuiComponentBase> _child;
};

// The tree is read by the bridge as well, so the functions that read it are defined here.

inline std::shared_ptr<GuiComponentBase> GuiComponentGroup::getChild(
    const std::string& name) const {
    if (const auto found = _children.find(name); found != _children.end()) return found->second;
    for (const auto& [id, child] : _children) {
        if (auto found = child->getChild(name)) return found;
    }
    return nullptr;
}

inline void GuiComponentGroup::setRootGui(const std::weak_ptr<GuiBase>& gui) {
    GuiComponentBase::setRootGui(gui);
    // A child that a later one of its ID has hidden is out of reach, and names no widget.
    for (const auto& [id, child] : _children)
        child->setRootGui(gui);
}

inline void GuiImage::setImageStretch(GuiEdgeInsets insets) {
    _capInset = insets;
    if (_type == GuiComponentType::image && insets != GuiEdgeInsets{}) {
        _type = GuiComponentType::stretchableImage;
    }
}

inline std::shared_ptr<GuiComponentBase> GuiImage::getChild(const std::string& name) const {
    return _findBelow(_child, name);
}

inline void GuiImage::setRootGui(const std::weak_ptr<GuiBase>& gui) {
    GuiComponentBase::setRootGui(gui);
    if (_child) _child->setRootGui(gui);
}

inline void GuiText::addText(std::string text, TextStyle style) {
    _texts.emplace_back(std::move(text), std::move(style));
    if (_texts.size() >= 2) _type = GuiComponentType::multiLineText;
}

inline const std::string& GuiText::text(std::int64_t index) const {
    if (index < 0 || index >= textCount()) throw std::out_of_range("GuiText: no line at index");
    return _texts[static_cast<std::size_t>(index)].first;
}

inline const TextStyle& GuiText::textStyle(std::int64_t index) const {
    if (index < 0 || index >= textCount()) throw std::out_of_range("GuiText: no line at index");
    return _texts[static_cast<std::size_t>(index)].second;
}

inline void GuiText::updateText(std::int64_t index, std::string text,
                                std::optional<TextStyle> style) {
    if (index < 0 || index >= textCount()) return;
    auto& line = _texts[static_cast<std::size_t>(index)];
    line.first = std::move(text);
    if (style) line.second = std::move(*style);
}

inline void GuiAnimatedImage::addImages(const std::vector<UIImage>& images) {
    _images.insert(_images.end(), images.begin(), images.end());
}

inline std::shared_ptr<GuiComponentBase> GuiAnimatedImage::getChild(const std::string& name) const {
    return _findBelow(_child, name);
}

inline void GuiAnimatedImage::setRootGui(const std::weak_ptr<GuiBase>& gui) {
    GuiComponentBase::setRootGui(gui);
    if (_child) _child->setRootGui(gui);
}

}  // namespace zarvo::openapi

#pragma GCC visibility pop
