#pragma once

namespace Platform {

/// Gives back to the system the pages that the heap keeps free, once a frame has done so much work that it has likely
/// freed much more than it keeps, such as building a large picture or drawing all of it anew. Otherwise the process
/// would go on holding them, unused. The frame begins with Begin(), ends with End().
class FreedMemory {
public:
    void Begin();
    void End() const;

private:
    double began = 0;
};

} // namespace Platform
