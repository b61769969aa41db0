// The save record as the main menu reads it at the first start of a process.
#include "fuzz/FuzzSupport.h"
#include "game/menus/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StoredRecord stored;
    readSaveRecord(vkfuzz::text(data, size), stored);
    return 0;
}
