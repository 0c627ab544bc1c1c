#pragma once

namespace tavik {

// Names the calling thread for `top -H`, /proc and debuggers; at most 15 bytes are kept.
void nameThisThread(const char* name);

}  // namespace tavik
