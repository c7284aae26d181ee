#pragma once

#include "Platform/Graphics/Camera.h"
#include "Platform/Runtime/Math.h"
#include "Platform/Scene/Component.h"

#include <map>
#include <memory>
#include <string>

namespace Platform {
class GpuTexture;
}

/// A second, hidden camera that draws the whole picture into a square texture, for saves and exports.
class PreviewGenerator : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::Camera>;

    /// That of the present scene, if it has one.
    static Platform::Handle<PreviewGenerator> Active();

    /// If both are set, this shader is drawn in place of those that carry the tag.
    const Platform::Shader* ReplacementShader = nullptr;
    std::string ReplacementTag;

    void SetCameraBounds(const Platform::Bounds& bounds);
    /// The next capture of the same size overwrites the texture. Throws if nothing can be drawn.
    std::shared_ptr<Platform::GpuTexture> CapturePreview(int previewSize);

private:
    void OnCreate() override;
    void OnStart() override;

    std::shared_ptr<Platform::GpuTexture> GetOrCreateTexture(int size);

    Platform::Handle<Platform::Camera> previewCamera;
    std::map<int, std::shared_ptr<Platform::GpuTexture>> tempTextures;
};
