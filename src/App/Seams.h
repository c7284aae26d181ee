#pragma once

namespace App {

/// Gives the hub its view of the layers above it.
void ConnectSeams();

} // namespace App
