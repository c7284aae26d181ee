#pragma once

namespace Platform {

/// A host's OpenGL ES 3 context. It needs no multisampling or depth of its own.
class GlContext {
public:
    virtual ~GlContext() = default;

    /// Called before all drawing, and never if nothing is drawn. Throws if there can be no context.
    virtual void MakeCurrent() = 0;
};

} // namespace Platform
