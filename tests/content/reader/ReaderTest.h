#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "tests/support/EngineTest.h"
#include "zarvo/base/command/Command.h"
#include "zarvo/base/io/Uri.h"
#include "zarvo/content/factory/MapReaderFactory.h"
#include "zarvo/content/factory/ReaderFactory.h"
#include "zarvo/scene/TileKey.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::test {

/// Runs readers in a real view, without downloads or layer policies, and draws their shapes on
/// white. The view looks down on the middle of a small quadtree world, a unit to a pixel.
class ReaderTest : public EngineTest {
protected:
    using Bytes = std::vector<std::uint8_t>;
    using IShape = scene::node::shape::IShape;
    using Object = std::shared_ptr<base::object::IObject>;
    using Reader = std::shared_ptr<content::reader::ITypeReader>;
    using MapReaderFactory = content::factory::MapReaderFactory;
    using ReaderFactory = content::factory::ReaderFactory;

    /// The tile that fills the upper right quarter of the view. A tile unit is a world unit, and a
    /// pixel of its level two.
    static constexpr scene::TileKey kKey{4, 7, 8};
    static constexpr Vector3d kTileCenter{32, 32, 0};
    static constexpr Picture::Rect kTileArea{64, 0, 64, 64};
    /// The queue name of every request, and so the name of the style sets.
    static constexpr const char* kLayerId = "layer";

    /// One call of `read`.
    struct Reading {
        std::shared_ptr<base::command::Command> token = std::make_shared<base::command::Command>();
        /// One for each call of the completion.
        std::vector<Object> results{};
    };

    explicit ReaderTest(float displayScale = 1);

    [[nodiscard]] static Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

    /// Registers the reader with the view's content manager.
    Reader add(Reader reader);

    [[nodiscard]] std::shared_ptr<Reading> start(const Reader& reader, const Bytes& bytes,
                                                 const scene::TileKey& key = kKey);
    /// Runs frames until the reader has answered, which it must do once.
    Object finish(const std::shared_ptr<Reading>& reading);

    template <class Result = base::object::IObject>
    std::shared_ptr<Result> read(const Reader& reader, const Bytes& bytes,
                                 const scene::TileKey& key = kKey) {
        return std::dynamic_pointer_cast<Result>(finish(start(reader, bytes, key)));
    }

    /// Reads a style file, and registers its sets under `kLayerId`.
    void useStyle(std::string_view json);

    /// Has the technique hold this effect alone, and draw the shapes given to `show`.
    void drawWith(const std::string& effect);
    void show(const std::shared_ptr<IShape>& shape);

    /// Looks at the tile's centre from the south-west, from half-way up the sky.
    void lookFromAside();

    /// The address of every request.
    base::io::Uri address{};

private:
    std::vector<std::shared_ptr<IShape>> _shown;
};

}  // namespace zarvo::test
