#pragma once

#include "Platform/Graphics/GlContext.h"

namespace Platform {

/// A context that needs no display, through surfaceless EGL. It costs nothing until it is first made current.
class OffscreenContext final : public GlContext {
public:
    OffscreenContext() = default;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext() override;

    void MakeCurrent() override;

private:
    void Create();

    void* display = nullptr;
    void* context = nullptr;
};

} // namespace Platform
