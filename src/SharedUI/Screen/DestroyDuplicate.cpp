/*
 * Names go into one set shared by all instances, and a node whose name is already in it is
 * destroyed.
 */
#include "SharedUI/Screen/DestroyDuplicate.h"

#include "Platform/Runtime/Global.h"
#include "Platform/Scene/Scene.h"

#include <set>

namespace {

struct KeptNames {
    std::set<std::string> createdObjects;
};

} // namespace

void DestroyDuplicate::OnCreate() {
    if (!Platform::Global<KeptNames>().createdObjects.insert(Owner().Name()).second)
        Platform::Destroy(Owner());
    Platform::Scene::KeepAcrossLoads(Owner());
}
