/*
 * Passes a material and a separate color on to the node's MeshRenderer, and remembers the color
 * for MeshColor().
 */
#include "Coloring/Regions/ColorfulMesh.h"

#include "Coloring/Palette/PaletteProvider.h"
#include "Platform/Scene/Node.h"

void ColorfulMesh::OnCreate() {
    Owner().Require<Platform::MeshRenderer>().SetMaterial(ColoringBook::Palette::PaletteProvider::GetDefaultMaterial());
}

// The material must not be null, as its color is read. MaterialID stays as it was.
void ColorfulMesh::ShowMaterial(const std::shared_ptr<Platform::Material>& material) {
    Owner().Require<Platform::MeshRenderer>().SetMaterial(material);
    SetMeshMaterialColor(material->Color());
}

void ColorfulMesh::SetMeshMaterialColor(Platform::Color color) {
    meshColor = color;
    Owner().Require<Platform::MeshRenderer>().SetColor(color);
}
