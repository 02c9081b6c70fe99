/*
 * Links GUI components into a tree and keeps it free of cycles. Before a container takes a child,
 * _refusesAsChild searches below that child for the container, and a hit is logged and leaves the
 * tree unchanged. An accepted child is stored and then given the container's root GUI. Sharing a
 * component between containers is allowed; only holding oneself, directly or through others, is
 * refused.
 */
#include "zarvo/openapi/gui/GuiComponents.h"

#include <string>
#include <unordered_set>
#include <utility>

#include "interface/module/Logger.h"

namespace zarvo::openapi {
namespace {

/// The components directly below `component`.
template <class Visit>
void forEachChild(const GuiComponentBase& component, const Visit& visit) {
    if (const auto* group = dynamic_cast<const GuiComponentGroup*>(&component)) {
        for (const auto& child : group->children())
            visit(child.get());
    } else if (const auto* image = dynamic_cast<const GuiImage*>(&component)) {
        visit(image->child().get());
    } else if (const auto* frames = dynamic_cast<const GuiAnimatedImage*>(&component)) {
        visit(frames->child().get());
    }
}

/// Whether `target` is `tree` or lies below it. A component that several containers share is
/// walked once.
bool reaches(const GuiComponentBase* tree, const GuiComponentBase* target,
             std::unordered_set<const GuiComponentBase*>& seen) {
    // A null child, as of an image that holds none, ends the walk here. The insert fails for a
    // component seen before, which was already searched without a hit or is still being searched.
    if (!tree || !seen.insert(tree).second) return false;
    if (tree == target) return true;
    bool found = false;
    forEachChild(*tree, [&](const GuiComponentBase* child) {
        // Once the target is found, the remaining children are not walked.
        found = found || reaches(child, target, seen);
    });
    return found;
}

}  // namespace

bool GuiComponentBase::_refusesAsChild(const char* operation, const GuiComponentBase& parent,
                                       const GuiComponentBase& child) {
    std::unordered_set<const GuiComponentBase*> seen;
    // The search starts at the child: if A holds B, adding A to B finds B below A and is refused.
    // Adding A to itself matches at once.
    if (!reaches(&child, &parent, seen)) return false;
    const std::string parentName = "component " + parent.componentId();
    const std::string why = &child == &parent
                                ? parentName + ": a component cannot hold itself"
                                : parentName + " and component " + child.componentId() + ": " +
                                      child.componentId() + " holds " + parent.componentId() +
                                      " already, so " + parent.componentId() + " would hold itself";
    Logger::logWarn(std::string(operation) + " refused for " + why + "; the tree stays as it was");
    return true;
}

void GuiComponentGroup::addChild(const std::shared_ptr<GuiComponentBase>& component) {
    if (!component || _refusesAsChild("addChild", *this, *component)) return;
    _childrenArray.push_back(component);
    component->setRootGui(rootGui());
    // The list keeps each addition in order, while a later component with the same id replaces the
    // earlier one in this lookup.
    _children[component->componentId()] = component;
}

void GuiImage::setChild(std::shared_ptr<GuiComponentBase> child) {
    // Null passes the test and clears the child.
    if (child && _refusesAsChild("setChild", *this, *child)) return;
    _child = std::move(child);
    if (_child) _child->setRootGui(rootGui());
}

// Follows the same steps as GuiImage::setChild, with a null child clearing the current one.
void GuiAnimatedImage::setChild(std::shared_ptr<GuiComponentBase> child) {
    if (child && _refusesAsChild("setChild", *this, *child)) return;
    _child = std::move(child);
    if (_child) _child->setRootGui(rootGui());
}

}  // namespace zarvo::openapi
