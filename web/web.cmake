# The browser build, configured by scripts/web through emcmake: the game's
# code without the desktop-only files and online play, the browser backend
# (platform/web_*.cpp), the replay script and trace code, and the page's
# entry points (web/main.cpp), linked into drumash.js and drumash.wasm.

# emcc must not search /usr/include (it would take the machine's C library
# headers for its own), so the one header it needs from there is copied into
# a folder of its own.
set(STB_IMAGE_HEADER /usr/include/stb/stb_image.h CACHE FILEPATH "stb_image.h from Debian's libstb-dev")
set(WEB_SYSTEM_HEADERS ${CMAKE_CURRENT_BINARY_DIR}/system-headers)
file(COPY ${STB_IMAGE_HEADER} DESTINATION ${WEB_SYSTEM_HEADERS}/stb)

set(WEB_SOURCES ${GAME_SOURCES})
list(REMOVE_ITEM WEB_SOURCES ${DESKTOP_ONLY_SOURCES})
list(FILTER WEB_SOURCES EXCLUDE REGEX "/online/[^/]*\\.cpp$")
list(APPEND WEB_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/replay/script.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/replay/trace.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/web/main.cpp)

# What the page calls, and what it uses of the runtime.
set(WEB_EXPORTS
  _WebFrameMs _WebPlayStart _WebPlayPass _WebReplayStart _WebReplayRun
  _WebTrace _WebRecordedScript _WebMessage _WebKeyEvent _WebKeysReleased
  _malloc _free)
list(JOIN WEB_EXPORTS "," WEB_EXPORT_LIST)
set(WEB_LIBRARY ${CMAKE_CURRENT_SOURCE_DIR}/web/kit_library.js)

add_executable(drumash-web ${WEB_SOURCES})
target_include_directories(drumash-web PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_include_directories(drumash-web SYSTEM PRIVATE ${WEB_SYSTEM_HEADERS})
set_target_properties(drumash-web PROPERTIES OUTPUT_NAME drumash SUFFIX .js LINK_DEPENDS ${WEB_LIBRARY})
target_link_options(drumash-web PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createDrumash -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=${WEB_EXPORT_LIST}
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8
  --js-library=${WEB_LIBRARY})
