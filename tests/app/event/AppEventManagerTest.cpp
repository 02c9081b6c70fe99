/*
 * Checks how an event manager keeps one dispatcher per category and carries listeners over while
 * categories come and go. The fixture joins a map manager on the test view with a counting
 * listener, and heard() sends one bare event through a category to see how often it arrives.
 * Adding a listener attaches it at once if its category is there; unapply and apply then take the
 * remembered listeners off and put them back. The last tests send pick results in, through a layer
 * or straight into onPicked(), and look at the events that come out.
 */
#include <optional>

#include "tests/physics/pick/StubLayer.h"
#include "tests/support/EngineTest.h"
#include "zarvo/app/event/AppEventManagers.h"
#include "zarvo/app/event/EventDispatchers.h"
#include "zarvo/app/event/PickEvents.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/physics/pick/Collisions.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/ShapeFactory.h"

namespace zarvo::app::event {
namespace {

using base::event::Event;
using enum EventCategory;

class AppEvents : public test::EngineTest {
protected:
    /// How often the listener hears one event of the category.
    int heard(EventCategory category) {
        // Starting from zero makes the result stand for this one dispatch. The category has to be
        // present, because the manager answers null for a missing one.
        calls = 0;
        events->getEventDispatcher(category)->dispatch({nullptr, 0U});
        return calls;
    }

    /// What the category's dispatcher makes of a pick by a long tap.
    template <typename Record>
    std::optional<Record> pick(EventCategory category,
                               const std::shared_ptr<base::object::IObject>& payload) {
        // Callers may repeat a category, as the Label picks do, so adding one that is already
        // there has to be harmless.
        events->addEventCategory(category);
        // The cast to a reference throws std::bad_cast for a dispatcher that takes no picks, so a
        // wrong category fails loudly instead of looking like a pick without an event.
        auto& dispatcher =
            dynamic_cast<PickEventDispatcher&>(*events->getEventDispatcher(category));
        // Stays empty if no event comes. The handler fills it with a copy, as it is handed just a
        // reference, and onPicked() must deliver before it returns for the result to be seen.
        std::optional<Record> record;
        const auto listening = dispatcher.subscribe(PickEventType::Picked, [&](const Event& event) {
            record.emplace(dynamic_cast<const Record&>(event));
        });
        dispatcher.onPicked({nullptr, 0U, kLongTap}, payload);
        return record;
    }

    // Goes in as the third value of the picked event and is expected back as the record's
    // `argument`.
    static constexpr int kLongTap = 4;
    std::shared_ptr<IAppEventManager> events =
        std::make_shared<MapAppEventManager>(engine().get(), &view());
    int calls = 0;
    std::shared_ptr<base::event::EventListener> listener =
        base::event::makeListener([this] { ++calls; });
};

TEST_F(AppEvents, EachKindOfViewHasItsOwnCategories) {
    PanoramaApplicationEventManager panorama(engine().get(), &view());
    // Four categories exist on both kinds of view, four on the map alone and one on the panorama
    // alone. The value 3 belongs to neither: adding it is accepted, but its dispatcher stays null.
    const struct {
        EventCategory category;
        bool onMap;
        bool onPanorama;
    } cases[] = {{Gui, true, true},        {CameraMove, true, true},
                 {RenderView, true, true}, {Camera, true, true},
                 {Shape, true, false},     {Label, true, false},
                 {Terrain, true, false},   {MapObject, true, false},
                 {Panorama, false, true},  {EventCategory{3}, false, false}};
    for (const auto& [category, onMap, onPanorama] : cases) {
        SCOPED_TRACE(static_cast<int>(category));
        events->addEventCategory(category);
        panorama.addEventCategory(category);
        EXPECT_EQ(events->getEventDispatcher(category) != nullptr, onMap);
        EXPECT_EQ(panorama.getEventDispatcher(category) != nullptr, onPanorama);
    }
    // This category has no dispatcher of its own making: the manager hands out the engine's render
    // view itself, so the pointers are equal.
    EXPECT_EQ(events->getEventDispatcher(RenderView), engine()->getRenderView("map"));
}

TEST_F(AppEvents, AListenerIsOnItsDispatcherOnce) {
    // Without its category the listener is not even remembered, so the later apply finds nothing
    // to attach.
    events->addEventListener(Gui, 0U, listener);
    events->addEventCategory(Gui);
    events->applyEventListener();
    EXPECT_EQ(heard(Gui), 0) << "it came before its category";
    events->unapplyEventListener();

    events->addEventListener(Gui, 0U, listener);
    EXPECT_EQ(heard(Gui), 1);
    // The listener is already attached by the add, so apply must skip it; a second attachment
    // would make the count 2.
    events->applyEventListener();
    EXPECT_EQ(heard(Gui), 1);
    events->unapplyEventListener();
    EXPECT_EQ(heard(Gui), 0);

    // The listener is off the dispatcher at this point, so removal has to clear the remembered
    // entry too, or the next apply would bring it back.
    events->removeEventListener(Gui, 0U, listener);
    events->applyEventListener();
    EXPECT_EQ(heard(Gui), 0);
}

TEST_F(AppEvents, ASecondListenerOfOneKindReplacesTheFirstOnlyInWhatIsApplied) {
    events->addEventCategory(Gui);
    int second = 0;
    const auto replacement = base::event::makeListener([&second] { ++second; });
    events->addEventListener(Gui, 0U, listener);
    // The same category and kind overwrite the remembered entry but leave the first listener on
    // the dispatcher, so one dispatch reaches both.
    events->addEventListener(Gui, 0U, replacement);
    EXPECT_EQ(heard(Gui), 1);
    EXPECT_EQ(second, 1);

    // These calls move the replacement alone: off, on and off again. The first listener is no
    // longer remembered, so unapply cannot reach it.
    events->unapplyEventListener();
    events->applyEventListener();
    events->unapplyEventListener();
    second = 0;
    EXPECT_EQ(heard(Gui), 1) << "the first stays where it was added";
    EXPECT_EQ(second, 0);
}

TEST_F(AppEvents, AListenerOutlastsTheReplacementOfItsCategory) {
    events->addEventCategory(Terrain);
    events->addEventListener(Terrain, 0U, listener);

    events->removeEventCategory(Terrain);
    // With no Terrain dispatcher to work on, apply and unapply must pass over the remembered
    // listener without dropping it.
    events->applyEventListener();
    events->unapplyEventListener();
    events->addEventCategory(Terrain);
    events->applyEventListener();

    EXPECT_EQ(heard(Terrain), 1);
}

TEST_F(AppEvents, AListenerRemovedWhileItsCategoryIsAwayOrByReleaseDoesNotComeBack) {
    // Its owner may be gone by the time the category returns.
    events->addEventCategory(Terrain);
    events->addEventListener(Terrain, 0U, listener);
    events->removeEventCategory(Terrain);
    // There is no dispatcher to detach from here, yet the remembered entry must still go.
    events->removeEventListener(Terrain, 0U, listener);
    events->addEventCategory(Terrain);
    events->applyEventListener();
    EXPECT_EQ(heard(Terrain), 0);

    events->addEventCategory(Gui);
    events->addEventListener(Gui, 0U, listener);
    // Release forgets the listeners along with the categories, so the Gui category added next
    // starts without any.
    events->release();
    events->addEventCategory(Gui);
    events->applyEventListener();
    EXPECT_EQ(heard(Gui), 0);
}

TEST_F(AppEvents, ReleaseSilencesTheViewItself) {
    events->addEventCategory(RenderView);
    // The listener goes straight onto the view, past the manager, so this shows that release
    // clears the view's own listeners as well.
    view().addEventListener(view::ViewEvent::VisibilityChanged, listener);
    events->release();
    view().setVisible(false);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(events->getEventDispatcher(RenderView), nullptr);
}

TEST_F(AppEvents, GroundPicksComeFromTheTerrainLayerWhileTheCategoryLasts) {
    const auto ground = std::make_shared<scene::layer::StubLayer>("ground");
    view().getSceneManager()->addLayer(ground, true);
    events->addEventCategory(Terrain);
    events->addEventListener(Terrain, PickEventType::Picked, listener);
    const auto hits = std::make_shared<physics::pick::Collisions>(1);
    // A result with a count of zero produces no event, so the first dispatch needs one hit to be
    // heard.
    hits->setCollisionCount(1);

    ground->dispatch({nullptr, 0U}, hits);
    // The layer outlives the category and dispatches again, but that second pick must no longer
    // arrive, which keeps the count at 1.
    events->removeEventCategory(Terrain);
    ground->dispatch({nullptr, 0U}, hits);

    EXPECT_EQ(calls, 1);
}

TEST_F(AppEvents, PickResultsBecomeEventsWithTheirHits) {
    // There is room for two hits, but the count is still zero, and the count decides whether an
    // event is made.
    const auto hits = std::make_shared<physics::pick::Collisions>(2);
    EXPECT_FALSE(pick<MapLabelAppEvent>(Label, hits)) << "no hit";
    EXPECT_FALSE(pick<MapLabelAppEvent>(Label, std::make_shared<Event>())) << "no pick result";

    const auto chunk =
        scene::factory::ShapeFactory::CreateChunk(physics::BoundType::AxisAlignedBox);
    // The collision carries no name itself; the event takes it from the chunk.
    chunk->setName("City Hall");
    *hits->getCollision(0) = {.position = {1, 2, 3},
                              .pixelOffset = {4, 5},
                              .chunk = chunk,
                              .id = "17",
                              .type = "poi",
                              .groupId = "places"};
    *hits->getCollision(1) = {.position = {6, 7, 0}, .id = "terrain"};
    hits->setCollisionCount(2);
    hits->setLayer("ground");
    hits->setScreenPoint({8, 9});

    const auto label = pick<MapLabelAppEvent>(Label, hits).value();
    EXPECT_EQ(label.argument, kLongTap);
    EXPECT_EQ(label.getScreenPoint(), Vector2d(8, 9));
    EXPECT_EQ(label.getId(0), "17");
    EXPECT_EQ(label.getName(0), "City Hall");
    EXPECT_EQ(label.getType(0), "poi");
    EXPECT_EQ(label.getGroupId(0), "places");
    EXPECT_EQ(label.getPosition(0), Vector3d(1, 2, 3));
    EXPECT_EQ(label.getPixelOffset(0), Vector2f(4, 5));

    const auto ground = pick<MapTerrainAppEvent>(Terrain, hits).value();
    EXPECT_EQ(ground.getCount(), 2U);
    EXPECT_EQ(ground.getLayerName(), "ground");
    EXPECT_EQ(ground.getImpactPosition(1), Vector3d(6, 7, 0));
    // The second hit has an id but no chunk, so its name is empty rather than an error.
    EXPECT_EQ(ground.getName(1), "");
    EXPECT_EQ(pick<MapObjectAppEvent>(MapObject, hits).value().getId(0), "17");
}

}  // namespace
}  // namespace zarvo::app::event
