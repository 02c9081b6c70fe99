/*
 * Checks what an object inherits by default, and that a class with several interfaces remains one
 * object with one owner.
 */
#include <gmock/gmock.h>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::base::object {
namespace {

// The virtual bases give Marker a single IObject. Without them each interface would bring its own,
// and the two pointers compared below would differ.
class IVisible : public virtual event::IEventDispatcher {};
class IPickable : public virtual event::IEventDispatcher {};
class INamed : public virtual IObject {};

class Marker : public event::EventDispatcherBase<IVisible>, public IPickable, public INamed {
public:
    std::shared_ptr<Marker> strong() { return sharedFrom(this); }
    std::weak_ptr<const Marker> weak() const { return weakFrom(this); }
};

TEST(ObjectBase, CannotDescribeOrCloneItselfByDefault) {
    const ObjectBase<IObject> object;
    EXPECT_EQ(object.memberwiseClone(), nullptr);
    EXPECT_THAT([&] { return object.toString(); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("not implemented")));
}

TEST(ObjectBase, SeveralInterfacesShareOneIdentityAndOneOwner) {
    auto marker = std::make_shared<Marker>();
    const IObject* viaPickable = static_cast<IPickable*>(marker.get());
    const IObject* viaNamed = static_cast<INamed*>(marker.get());
    EXPECT_EQ(viaPickable, viaNamed);

    auto strong = marker->strong();
    const auto weak = marker->weak();
    EXPECT_EQ(strong, marker);
    marker.reset();
    EXPECT_EQ(weak.lock(), strong);
    strong.reset();
    EXPECT_TRUE(weak.expired());

    // No shared_ptr owns this temporary, so the weak pointer is empty from the start, and asking
    // for it does not throw.
    EXPECT_TRUE(Marker().weak().expired());
}

}  // namespace
}  // namespace zarvo::base::object
