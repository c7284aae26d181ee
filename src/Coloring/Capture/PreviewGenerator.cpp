#include "Coloring/Capture/PreviewGenerator.h"

#include "Platform/Assets/GpuTexture.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Scene/Node.h"

#include <algorithm>

Platform::Handle<PreviewGenerator> PreviewGenerator::Active() {
    return Platform::Global<Platform::Handle<PreviewGenerator>>();
}

void PreviewGenerator::OnCreate() {
    previewCamera = Owner().Require<Platform::Camera>();
    previewCamera->SetEnabled(false);
    Platform::Global<Platform::Handle<PreviewGenerator>>() = this;
}

void PreviewGenerator::OnStart() {
    if (ReplacementShader && !ReplacementTag.empty()) {
        previewCamera->filter.replacementShader = ReplacementShader;
        previewCamera->filter.replacementTag = ReplacementTag;
    }
}

void PreviewGenerator::SetCameraBounds(const Platform::Bounds& bounds) {
    previewCamera->fixedAspect = 1;
    previewCamera->orthographicSize = std::max({bounds.extents.x, bounds.extents.y, 0.01f});
    Owner().SetPosition(bounds.center);
}

std::shared_ptr<Platform::GpuTexture> PreviewGenerator::CapturePreview(int previewSize) {
    Platform::Bitmap pixels = previewCamera->Capture({previewSize, previewSize});
    std::shared_ptr<Platform::GpuTexture> texture = GetOrCreateTexture(previewSize);
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::shared_ptr<Platform::GpuTexture> PreviewGenerator::GetOrCreateTexture(int size) {
    std::shared_ptr<Platform::GpuTexture>& texture = tempTextures[size];
    if (!texture) {
        texture = std::make_shared<Platform::GpuTexture>(size, size);
        texture->SetFilter(Platform::TextureFilter::Trilinear);
    }
    return texture;
}
