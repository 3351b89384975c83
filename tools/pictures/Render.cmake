# Draws the SVG file SOURCE into the PNG file OUTPUT, at two pixels per point.
# rsvg-convert reads nothing from outside a picture's own folder, so the files of COMMON_DIR are
# first pasted into a copy of the picture, MERGED.
file(READ ${SOURCE} picture)

file(GLOB libraries ${COMMON_DIR}/*.svg)
set(definitions "")
foreach(library ${libraries})
  file(READ ${library} text)
  string(APPEND definitions "${text}")
endforeach()

string(REPLACE "</svg>" "<defs>${definitions}</defs></svg>" picture "${picture}")
string(REGEX REPLACE "([\"(])[./a-z]+\\.svg#" "\\1#" picture "${picture}")
string(REGEX REPLACE "<\\?xml-stylesheet[^>]*>" "" picture "${picture}")
file(WRITE ${MERGED} "${picture}")

set(ENV{FONTCONFIG_FILE} ${FONTS_CONF})
execute_process(COMMAND ${RSVG_CONVERT} --zoom 2 --stylesheet ${COMMON_DIR}/palette.css --output ${OUTPUT} ${MERGED}
                COMMAND_ERROR_IS_FATAL ANY)
