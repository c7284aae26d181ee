#pragma once

/// Turns SIGINT, SIGTERM and SIGHUP into a flag, so that the program can end as it would by itself, and save.
namespace Platform::QuitSignals {

/// A blocking read that one of them interrupts fails.
void Catch();
bool Received();

} // namespace Platform::QuitSignals
