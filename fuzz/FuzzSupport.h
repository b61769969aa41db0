#pragma once
// Shared by the fuzz targets: the input as text.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vkfuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace vkfuzz
