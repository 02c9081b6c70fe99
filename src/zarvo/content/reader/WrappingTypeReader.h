#pragma once

#include "zarvo/content/reader/TypeReaderBase.h"

namespace zarvo::content::reader {

/// A reader that builds on the result of another, which it owns and keeps in step with itself.
class WrappingTypeReader : public TypeReaderBase {
public:
    void setContentManager(IContentManager* manager) override;
    void setPriority(base::invoke::Priority priority) override;
    void release() override;

    [[nodiscard]] std::uint32_t getMinimumContentLength() const override {
        return _inner->getMinimumContentLength();
    }

protected:
    WrappingTypeReader(ContentType contentType, std::shared_ptr<ITypeReader> inner)
        : TypeReaderBase(std::move(contentType)), _inner(std::move(inner)) {}

    /// Has the inner reader serve the current request, as part of the read that `outer` ends. Its
    /// null data arrives as a null pointer.
    template <class Result>
    void _readInner(const std::shared_ptr<base::container::ByteArray>& bytes,
                    const std::shared_ptr<base::command::ICommand>& token,
                    const ReadCompletion& outer,
                    std::function<void(const std::shared_ptr<Result>&)> completion) {
        _readInner<Result>(bytes, token, outer,
                           [completion = std::move(completion)](
                               const std::shared_ptr<Result>& result, bool isNullData) {
                               completion(isNullData ? nullptr : result);
                           });
    }

    /// The same, for a reader that tells the inner null data from a result of another type, which
    /// arrives as a null pointer with `isNullData` false.
    template <class Result>
    void _readInner(
        const std::shared_ptr<base::container::ByteArray>& bytes,
        const std::shared_ptr<base::command::ICommand>& token, const ReadCompletion& outer,
        std::function<void(const std::shared_ptr<Result>&, bool isNullData)> completion) {
        _inner->setOption(_getOption());
        _inner->read(
            bytes, token,
            outer.withEnd([nullData = _inner->getNullData(), completion = std::move(completion)](
                              const std::shared_ptr<base::object::IObject>& result) {
                const bool isNullData = result == nullData;
                completion(isNullData ? nullptr : std::dynamic_pointer_cast<Result>(result),
                           isNullData);
            }));
    }

private:
    const std::shared_ptr<ITypeReader> _inner;
};

}  // namespace zarvo::content::reader
