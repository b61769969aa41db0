#pragma once
// The debug log: one channel, echoed as trace events when tracing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

class Log {
public:
    /// Writes a debug line.
    static void debug(std::string_view text);
    /// Every line written so far in this process (the newest 4096).
    static const std::vector<std::string>& lines();
    using Listener = std::function<void(std::string_view)>;
    static void setListener(Listener listener);
    static void clear();
};

}  // namespace vk
