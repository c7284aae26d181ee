#pragma once

#include "Platform/Storage/FileDescriptor.h"
#include "Support/Platform/TemporaryFolder.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Testing {

/// Polls until the condition holds. It gives up only after a time that even an overloaded machine does not need.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, double seconds = 120);

/// One of the project's programs, which lie beside the tests.
std::string ProgramPath(const std::string& name);

/// A running program, killed with this object or with the test. It sees no display, sound device or home folder of the
/// user's.
class ChildProcess {
public:
    using Environment = std::map<std::string, std::string>;

    explicit ChildProcess(std::vector<std::string> command, Environment environment = {});
    ~ChildProcess();

    /// To its standard input.
    void Send(const std::string& text);
    void CloseInput() { input.Close(); }
    void Signal(int signal);

    /// What it has written so far.
    [[nodiscard]] std::string Output() const;
    [[nodiscard]] std::string Errors() const;

    bool Running();
    /// The exit status, or minus the signal that ended it. Throws if it does not end.
    int Wait();

private:
    TemporaryFolder folder;
    Platform::FileDescriptor input;
    pid_t id = 0;
    std::optional<int> status;
};

} // namespace Testing
