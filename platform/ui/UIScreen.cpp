/*
 * Creates the shared screen on first use and returns it thereafter.
 */
#include "zarvo/platform/UIScreen.h"

namespace zarvo::platform {

UIScreen& UIScreen::mainScreen() {
    static UIScreen screen;
    return screen;
}

}  // namespace zarvo::platform
