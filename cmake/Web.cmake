# The WebAssembly build with Debian's emscripten and the libraries scripts/web-deps builds.

# CMake 3.25 knows no whole-archive link feature for Emscripten; wasm-ld takes GNU ld's flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
  "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The host's sound synthesiser renders the clips; the browser build only packs them.
set(VORNIK_HOST_SYNTH "" CACHE FILEPATH "A native vornik-synth that renders the sounds")
if(NOT VORNIK_HOST_SYNTH)
  message(FATAL_ERROR "the browser build needs VORNIK_HOST_SYNTH, a native vornik-synth: "
                      "scripts/web builds one and sets it")
endif()
set(VORNIK_SOUND_FORMAT ogg CACHE STRING "Container of the packed sounds: wav or ogg")

# The static SDL add-ons export "-static" targets, not the names the engine links.
macro(vornik_web_library_aliases)
  foreach(lib SDL2_ttf SDL2_mixer SDL2_image)
    if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
      add_library(${lib}::${lib} INTERFACE IMPORTED)
      set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
    endif()
  endforeach()
endmacro()
