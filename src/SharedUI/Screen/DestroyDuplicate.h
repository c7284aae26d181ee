#pragma once

#include "Platform/Scene/Component.h"

/// Keeps the first node of its name across scene loads, and destroys every later one.
class DestroyDuplicate : public Platform::Component {
    void OnCreate() override;
};
