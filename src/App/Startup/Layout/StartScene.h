#pragma once

namespace Platform {
class Node;
}

namespace App {

void BuildStartScene(Platform::Node& root);

} // namespace App
