#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zarvo/geometry/font/TextFormat.h"
#include "zarvo/gui/component/GuiComponentBase.h"

namespace zarvo::geometry::font {
class TextField;
}

namespace zarvo::app::api::gui::component {

/// One run of text in one format, rendered into the component's bitmap.
class TextLabel final : public GuiComponentBase {
public:
    /// Size 14, colour #333333FF and the text "label"; it needs a format before it is drawn.
    TextLabel(GuiBase* owner, std::string id);
    TextLabel(GuiBase* owner, const geometry::font::TextFormat& format, std::string id);
    ~TextLabel() override;

    virtual void setText(const std::string& utf8);
    void setTextFormat(const geometry::font::TextFormat& format);
    [[nodiscard]] const geometry::font::TextFormat& getTextFormat() const;
    void release() override;

protected:
    void _doShow() override {}
    void _doHide() override {}
    void _doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) override;
    void _doUpdatingBitmap() override;
    [[nodiscard]] Size _leafSize() const override { return _textSize; }

private:
    std::shared_ptr<geometry::font::TextField> _textField;
    /// What the text measures: its bitmap's size, but for the pixel that an empty one is given.
    Size _textSize{};
};

/// Lines of text whose segments may change format at given character positions. Positions count
/// the characters of the lines, not the line breaks.
class TextBox final : public GuiComponentBase {
public:
    using TextFormat = geometry::font::TextFormat;

    TextBox(GuiBase* owner, std::string id);
    ~TextBox() override;

    virtual void setText(const std::string& utf8);
    /// Empty lines are dropped; the formats stay.
    virtual void setText(const std::wstring& text);
    /// The first format given for a position holds.
    void setTextFormat(std::uint32_t textPosition, const TextFormat& format);
    void clearFormat();
    [[nodiscard]] const std::vector<std::wstring>& getTokens() const { return _lines; }
    [[nodiscard]] std::uint32_t getEndPosition() const { return _endPosition; }
    /// The texts of the segments of each line, as the last rendering split them.
    [[nodiscard]] const std::vector<std::vector<std::wstring>>& getSegments() const {
        return _segmentTexts;
    }
    void release() override;

protected:
    void _doShow() override {}
    void _doHide() override {}
    void _doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) override;
    void _doUpdatingBitmap() override;
    [[nodiscard]] Size _leafSize() const override { return _textSize; }

    [[nodiscard]] std::shared_ptr<geometry::font::TextField> _getTextField(
        const std::wstring& text, const TextFormat& format) const;
    void _setNextFormat();

private:
    /// What the text measures: its bitmap's size, but for the pixel that an empty one is given.
    Size _textSize{};
    std::unordered_map<std::uint32_t, TextFormat> _formats;
    std::vector<std::uint32_t> _formatPositions;
    TextFormat _defaultFormat;
    TextFormat _currentFormat;
    std::uint32_t _nextPositionIndex = 0;
    std::uint32_t _nextChange = 0;
    std::uint32_t _endPosition = 0;
    std::uint32_t _runningPosition = 0;
    std::vector<std::wstring> _lines;
    std::wstring _text;
    std::vector<std::vector<std::wstring>> _segmentTexts;
};

}  // namespace zarvo::app::api::gui::component
