# The browser build's executable and its site: the page, vornik.js, vornik.wasm and vornik.data
# (the content, the rendered sounds and the fonts), all in VORNIK_SITE_DIR.
set(VORNIK_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the web page and its files are written")
set(VORNIK_WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/web)
set(generated ${CMAKE_BINARY_DIR}/generated)

include(${CMAKE_SOURCE_DIR}/cmake/WebFonts.cmake)
vornik_web_fonts(${VORNIK_CONTENT_DIR}/fonts ${generated}/fonts)

# The static FreeType inflates compressed fonts with zlib; its exported target does not say so.
find_package(ZLIB REQUIRED)
target_link_libraries(vornik PRIVATE ZLIB::ZLIB)

set_target_properties(vornik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VORNIK_SITE_DIR})
# The resource store finds "content" and "content-generated" beside the program, at the root.
target_link_options(vornik PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1 -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=FS,callMain,addRunDependency,removeRunDependency,ccall"
  # SDL built outside emscripten's ports calls these library functions.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-functions.json"
  "SHELL:--preload-file ${VORNIK_CONTENT_DIR}@/content"
  "SHELL:--preload-file ${generated}@/content-generated"
  "SHELL:--exclude-file *.synth")
# The data file is packed at link time: a changed content file or sound links again.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${VORNIK_CONTENT_DIR}/*)
get_property(sound_clips GLOBAL PROPERTY VORNIK_SOUND_CLIPS)
set_property(TARGET vornik APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/cmake/web-library-functions.json ${content_files} ${sound_clips})

file(GLOB page_files CONFIGURE_DEPENDS ${VORNIK_WEB_PAGE_DIR}/*)
add_custom_target(vornik_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${VORNIK_SITE_DIR}
  DEPENDS ${page_files}
  COMMENT "Writing the web page into ${VORNIK_SITE_DIR}"
  VERBATIM)
add_dependencies(vornik_site vornik)
