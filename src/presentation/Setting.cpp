/*
 * Passes the quit request straight on to the platform's services.
 */
#include "presentation/Setting.h"

#include "platform/scene/Services.h"

namespace kr {

void Setting::QuitApp() {
    services().quit();
}

}  // namespace kr
