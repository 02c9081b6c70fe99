#pragma once

#include <memory>

#include "zarvo/geometry/font/IFontSource.h"

namespace zarvo::content {
class IContentManager;
}
namespace zarvo::content::reader {
class ITypeReader;
}

namespace zarvo::app {

class IAppEngine;

/// The engine's font files: the bundle's default font from the asset manager, and the others
/// through a content manager of its own, sized for the engine's device, whose deliveries follow
/// the engine's updates. The font manager owns it; engine thread only. The engine outlives it.
class EngineFontSource final : public geometry::font::IFontSource {
public:
    explicit EngineFontSource(IAppEngine& engine);
    ~EngineFontSource() override;

    void initialize() override;
    void release() override;

    std::shared_ptr<geometry::font::FontRenderer> getDefaultFont() const override;
    std::string getDefaultFontName() const override;

    std::shared_ptr<base::object::IObject> loadFromDiskCache(const std::string& address) override;
    void load(const std::string& address, Completion completion) override;
    base::event::Subscription deliverEveryUpdate() override;

private:
    IAppEngine& _engine;
    std::shared_ptr<content::IContentManager> _contentManager;
    std::shared_ptr<content::reader::ITypeReader> _reader;
};

}  // namespace zarvo::app
