#pragma once

#include "zarvo/content/reader/TypeReaderBase.h"

namespace zarvo::content::reader {

/// A reader that parses on a worker, and then builds on the engine thread whatever needs the
/// device or the scene.
class TwoPhaseTypeReader : public TypeReaderBase {
public:
    [[nodiscard]] std::shared_ptr<base::object::IObject> getNullData() const final {
        return _nullData;
    }

protected:
    using Object = std::shared_ptr<base::object::IObject>;
    /// Runs on a worker, so it must not touch the reader. Gives null for bytes it cannot use.
    using Parse = std::function<Object()>;
    using Build = std::function<Object(const Object& parsed)>;

    TwoPhaseTypeReader(ContentType contentType, Object nullData)
        : TypeReaderBase(std::move(contentType)), _nullData(std::move(nullData)) {}

    /// Completes with what `build` makes of the parsed object or, without a `build`, with that
    /// object itself. A parse that fails and a load that is cancelled complete with the null data.
    void _process(const std::shared_ptr<base::command::ICommand>& token, ReadCompletion completion,
                  Parse parse, Build build = nullptr);

private:
    const Object _nullData;
};

}  // namespace zarvo::content::reader
