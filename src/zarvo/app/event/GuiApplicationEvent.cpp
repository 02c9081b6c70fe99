/*
 * Gives a widget event its panel's name, or a lasting empty string.
 */
#include "zarvo/app/event/GuiApplicationEvent.h"

namespace zarvo::app::event {

const std::string& GuiApplicationEvent::getGuiId() const {
    static const std::string kNone;
    return _gui ? _gui->getName() : kNone;
}

}  // namespace zarvo::app::event
