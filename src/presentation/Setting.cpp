#include "presentation/Setting.h"

#include "platform/Engine.h"

namespace kr {

void Setting::QuitApp() {
    engine().quit();
}

}  // namespace kr
