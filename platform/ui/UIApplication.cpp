/*
 * Creates the one shared application on the first call for it.
 */
#include "zarvo/platform/UIApplication.h"

namespace zarvo::platform {

UIApplication& UIApplication::sharedApplication() {
    static UIApplication application;
    return application;
}

}  // namespace zarvo::platform
