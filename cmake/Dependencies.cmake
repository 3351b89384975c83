find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Makes the target PkgConfig::<name> of each library.
macro(marevane_require)
  foreach(name ${ARGN})
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${name})
  endforeach()
endmacro()

marevane_require(fmt freetype2 jansson jsoncpp pugixml)

# Chipmunk2D comes without a pkg-config file.
find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
add_library(Chipmunk::Chipmunk UNKNOWN IMPORTED GLOBAL)
set_target_properties(Chipmunk::Chipmunk PROPERTIES IMPORTED_LOCATION ${CHIPMUNK_LIBRARY}
                      INTERFACE_INCLUDE_DIRECTORIES ${CHIPMUNK_INCLUDE_DIR})

if(MAREVANE_DESKTOP)
  marevane_require(alsa CLI11 cpp-httplib glesv2 libcrypto libcurl libpng libturbojpeg openal sdl2 sndfile
                   sqlite3)
endif()
