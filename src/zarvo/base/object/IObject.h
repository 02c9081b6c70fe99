#pragma once

#include <memory>
#include <string>

namespace zarvo::base::object {

/// Root of every engine object. Objects are made with std::make_shared and owned by shared handles.
///
/// Interfaces inherit each other virtually, so that a class may implement several:
///
///     class ILayer : public virtual IObject { ... };
///     class Layer : public ObjectBase<ILayer>, public IPickable { ... };
class IObject : public std::enable_shared_from_this<IObject> {
public:
    virtual ~IObject();

    /// A short description. Throws std::logic_error unless the class provides one.
    [[nodiscard]] virtual std::string toString() const;

    /// A separately owned copy, or null if the class cannot be copied.
    [[nodiscard]] virtual std::shared_ptr<IObject> memberwiseClone() const;

protected:
    IObject() = default;
    IObject(const IObject&) = default;
    IObject& operator=(const IObject&) = default;

    /// `sharedFrom(this)` is shared_from_this() with the caller's own type.
    template <class Self>
    [[nodiscard]] static std::shared_ptr<Self> sharedFrom(Self* self) {
        return {self->shared_from_this(), self};
    }

    /// `weakFrom(this)` is weak_from_this() with the caller's own type: expired if nothing owns
    /// the object, as in its constructor and destructor.
    template <class Self>
    [[nodiscard]] static std::weak_ptr<Self> weakFrom(Self* self) {
        const auto owner = self->weak_from_this().lock();
        return owner ? std::shared_ptr<Self>(owner, self) : nullptr;
    }
};

}  // namespace zarvo::base::object
