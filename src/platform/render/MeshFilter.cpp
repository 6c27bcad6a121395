/*
 * Copies a filter by sharing its mesh pointer, not the mesh.
 */
#include "platform/render/MeshFilter.h"

#include "platform/scene/GameObject.h"

namespace kr {

void MeshFilter::copyTo(GameObject& target) const {
    target.addComponent<MeshFilter>(mesh_);
}

}  // namespace kr
