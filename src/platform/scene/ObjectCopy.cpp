#include "platform/scene/ObjectCopy.h"

#include <vector>

#include "platform/scene/Scene.h"

namespace kr {

namespace {

struct Node {
    const GameObject* original;
    int parent;  // index of the parent's node; -1 for the root
};

// The tree as it stands before anything is made, so that a copy placed
// inside its own original is not copied again.
void collect(const GameObject& object, int parent, std::vector<Node>& nodes) {
    nodes.push_back({&object, parent});
    const int self = static_cast<int>(nodes.size()) - 1;
    for (const Transform* child : object.transform().children())
        collect(child->gameObject(), self, nodes);
}

GameObject& copyOne(const GameObject& original, GameObject* parent) {
    GameObject& copy = original.scene().createObject(original.name(), parent);
    copy.setTag(original.tag());
    Transform& t = copy.transform();
    const Transform& from = original.transform();
    if (parent) {
        t.setLocalPosition(from.localPosition());
        t.setLocalRotation(from.localRotation());
        t.setLocalScale(from.localScale());
    } else {
        t.setPosition(from.position());
        t.setRotation(from.rotation());
        t.setLocalScale(from.lossyScale());
    }
    for (const auto& component : original.components()) component->copyTo(copy);
    return copy;
}

}  // namespace

GameObject& copyObject(const GameObject& original, GameObject* parent) {
    std::vector<Node> nodes;
    collect(original, -1, nodes);
    std::vector<GameObject*> copies;
    copies.reserve(nodes.size());
    for (const Node& node : nodes)
        copies.push_back(&copyOne(*node.original, node.parent < 0 ? parent : copies[node.parent]));
    // Flags last, so each copy's components are all in place when it goes live.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        copies[i]->setActive(nodes[i].original->activeSelf());
    return *copies.front();
}

}  // namespace kr
