# cmake -DSRC=<dir> -DDST=<dir> -P pack_tables.cmake
# Copies every table text <SRC>/<name>.txt to <DST>/<name>.txt with each line feed turned into
# the carriage return that ends a table line.
file(GLOB tables "${SRC}/*.txt")
list(FILTER tables EXCLUDE REGEX "/CMakeLists\\.txt$")
file(MAKE_DIRECTORY "${DST}")
foreach(t ${tables})
  get_filename_component(name "${t}" NAME)
  file(READ "${t}" text)
  string(REPLACE "\n" "\r" text "${text}")
  file(WRITE "${DST}/${name}" "${text}")
endforeach()
