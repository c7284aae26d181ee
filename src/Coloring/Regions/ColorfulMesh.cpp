#include "Coloring/Regions/ColorfulMesh.h"

#include "Coloring/Palette/PaletteProvider.h"
#include "Platform/Scene/Node.h"

void ColorfulMesh::OnCreate() {
    mRenderer = Owner().Require<Platform::MeshRenderer>();
    mRenderer->SetMaterial(ColoringBook::Palette::PaletteProvider::GetDefaultMaterial());
}

void ColorfulMesh::SetMaterial(const std::shared_ptr<Platform::Material>& material) {
    mRenderer->SetMaterial(material);
    SetMeshMaterialColor(material->Color());
}

void ColorfulMesh::SetMeshMaterialColor(Platform::Color color) {
    meshColor = color;
    mRenderer->SetColor(color);
}
