#include "Platform/Scene/Template.h"

#include "Platform/Runtime/Global.h"

namespace Platform {

namespace {

struct OpenConstructions {
    Construction* innermost = nullptr;
};

} // namespace

Construction::Construction(Node& parent)
    : parent(parent), outer(std::exchange(Global<OpenConstructions>().innermost, this)) {}

Construction::~Construction() {
    Global<OpenConstructions>().innermost = outer;
    for (Node* child : children) {
        if (!child->Life().Alive())
            continue;
        child->held = false;
        Adopt(*child); // A template that runs within another for the same parent leaves its work to that one.
        child->UpdateActivity();
    }
}

void Construction::Adopt(Node& child) {
    Construction* construction = Global<OpenConstructions>().innermost;
    if (construction && child.parent == &construction->parent) {
        child.held = true;
        construction->children.push_back(&child);
    }
}

} // namespace Platform
