# The browser build: the app as WebAssembly with the page's backend, and the static site
# around it in site/.

# Debian's emscripten runs under the first python3 on PATH, which must be Debian's own, and
# its JavaScript optimiser finds acorn only through NODE_PATH.
set_property(GLOBAL PROPERTY RULE_LAUNCH_COMPILE "env EMSDK_PYTHON=/usr/bin/python3")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK
             "env EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs")

set_target_properties(myancal_web_page PROPERTIES OUTPUT_NAME myancal SUFFIX ".js")
set(MYANCAL_WEB_PAGE_JS ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/web_page.js)
set(MYANCAL_WEB_MIRROR_JS ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web/web_mirror.js)
target_link_options(myancal_web_page PRIVATE
  -O2
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFILESYSTEM=0
  -sEXIT_RUNTIME=0
  "--pre-js=${MYANCAL_WEB_PAGE_JS}"
  "--pre-js=${MYANCAL_WEB_MIRROR_JS}")
set_property(TARGET myancal_web_page APPEND PROPERTY LINK_DEPENDS ${MYANCAL_WEB_PAGE_JS}
             ${MYANCAL_WEB_MIRROR_JS})

# The text tour runs under node when the site is written.
target_link_options(myancal_site_texts PRIVATE -O2 -sENVIRONMENT=node -sEXIT_RUNTIME=1
                    -sALLOW_MEMORY_GROWTH=1)
find_program(MYANCAL_NODE NAMES node nodejs REQUIRED)

find_program(MYANCAL_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(MYANCAL_SITE ${CMAKE_BINARY_DIR}/site)
file(GLOB MYANCAL_PNG_ASSETS ${CMAKE_CURRENT_SOURCE_DIR}/assets/*.png)
add_custom_command(
  OUTPUT ${MYANCAL_SITE}/sw.js
  COMMAND ${MYANCAL_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/web/make_site.py
          --program $<TARGET_FILE_DIR:myancal_web_page> --source ${CMAKE_CURRENT_SOURCE_DIR}
          --texts $<TARGET_FILE:myancal_site_texts> --node ${MYANCAL_NODE} --out ${MYANCAL_SITE}
  DEPENDS myancal_web_page myancal_site_texts
          ${CMAKE_CURRENT_SOURCE_DIR}/web/make_site.py ${CMAKE_CURRENT_SOURCE_DIR}/web/make_font.py
          ${CMAKE_CURRENT_SOURCE_DIR}/web/make_icons.py ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html
          ${CMAKE_CURRENT_SOURCE_DIR}/web/sw.js.in ${MYANCAL_PNG_ASSETS}
  COMMENT "Writing the site to ${MYANCAL_SITE}")
add_custom_target(myancal_site ALL DEPENDS ${MYANCAL_SITE}/sw.js)
