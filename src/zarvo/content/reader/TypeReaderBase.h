#pragma once

#include <string>
#include <string_view>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/content/LoadingOption.h"
#include "zarvo/content/reader/ITypeReader.h"

namespace zarvo::content::reader {

/// What all readers share. A reader adds `read` and `getNullData`.
class TypeReaderBase : public base::object::ObjectBase<ITypeReader> {
public:
    explicit TypeReaderBase(ContentType contentType) : _contentType(std::move(contentType)) {}

    /// Everything but the null data.
    [[nodiscard]] bool isCacheable(
        const std::shared_ptr<base::object::IObject>& result) const override {
        return result != getNullData();
    }

    /// Any body that is not empty.
    [[nodiscard]] std::uint32_t getMinimumContentLength() const override { return 1; }

    [[nodiscard]] const ContentType& getContentType() const override { return _contentType; }

    void setOption(const std::shared_ptr<LoadingOption>& option) override { _option = option; }
    void setCurrentURL(const std::shared_ptr<base::io::Uri>&) override {}

    void setContentManager(IContentManager* manager) override { _contentManager = manager; }
    [[nodiscard]] IContentManager* getContentManager() const override { return _contentManager; }

    void setPriority(base::invoke::Priority priority) override { _priority = priority; }
    [[nodiscard]] base::invoke::Priority getPriority() const override { return _priority; }

    void release() override { _contentManager = nullptr; }

protected:
    /// The request being read; null before the first.
    [[nodiscard]] const std::shared_ptr<LoadingOption>& _getOption() const { return _option; }

    /// How a warning names the document being read: `kind` and its address, as "the style file
    /// https://...", or `kind` alone before the first request.
    [[nodiscard]] std::string _nameOfDocument(std::string_view kind) const {
        std::string name(kind);
        if (_option) name += ' ' + _option->uri.getTextForLog();
        return name;
    }

    /// The content type of this reader's `memberwiseClone`.
    [[nodiscard]] ContentType _getCloneType() const { return _contentType + " ex"; }

    /// Links a clone to this reader's content manager.
    [[nodiscard]] std::shared_ptr<ITypeReader> _link(std::shared_ptr<ITypeReader> clone) const {
        clone->setContentManager(_contentManager);
        return clone;
    }

private:
    const ContentType _contentType;
    base::invoke::Priority _priority = base::invoke::Priority::Normal;
    IContentManager* _contentManager = nullptr;
    std::shared_ptr<LoadingOption> _option;
};

}  // namespace zarvo::content::reader
