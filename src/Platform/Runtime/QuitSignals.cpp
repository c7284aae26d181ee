/*
 * Installs a handler that only sets an atomic flag, which Received() polls.
 */
#include "Platform/Runtime/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace Platform::QuitSignals {

namespace {

std::atomic<bool> received = false;

} // namespace

void Catch() {
    // Zero flags leave SA_RESTART off, so an interrupted read fails with EINTR.
    struct sigaction action{};
    action.sa_handler = [](int) { received = true; };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

bool Received() {
    return received;
}

} // namespace Platform::QuitSignals
