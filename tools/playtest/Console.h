#pragma once

#include "Platform/Storage/Value.h"
#include "playtest/Player.h"

#include <string>
#include <string_view>

namespace Playtest {

/// The command language: one line in, one line of JSON out. Its points are pixels from the top left.
class Console {
public:
    explicit Console(Platform::HeadlessHost& host) : host(host), player(host) {}

    std::string Answer(std::string_view line);

private:
    class Arguments;

    void Run(std::string_view command, Arguments& arguments, Platform::Value& reply);
    void Wait(std::string_view what);
    void Frames(int count, Platform::Value& reply);

    Platform::HeadlessHost& host;
    Player player;
};

} // namespace Playtest
