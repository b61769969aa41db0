#pragma once
// The sound device, through SDL_mixer: 48 kHz stereo with 512-frame buffers (about 11 ms).
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace vk {

/// Opens the default sound device; nullptr, with `error` set, when it cannot.
std::unique_ptr<AudioBackend> openSdlAudio(std::string& error);

}  // namespace vk
