#pragma once

#include "platform/scene/Resources.h"

namespace kr {

// Puts the "Highlight" template among the resources: the shell that the
// highlight step fits over an object, wearing the object's own mesh in a
// translucent, unlit warm yellow drawn over the object.
void addHighlightTemplate(Resources& resources);

}  // namespace kr
