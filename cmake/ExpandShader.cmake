# cmake -DSOURCE=<shader> -DOUTPUT=<file> -P ExpandShader.cmake
#
# GLSL has no #include, so the bundle gets each shader with its #include "<path>" lines replaced by
# the files they name. A path is relative to the file that it stands in.

function(expand_includes result path)
  file(READ ${path} text)
  cmake_path(GET path PARENT_PATH folder)
  string(REGEX MATCHALL "#include \"[^\"]+\"" directives "${text}")
  foreach(directive IN LISTS directives)
    string(REGEX REPLACE "#include \"(.+)\"" "\\1" name "${directive}")
    expand_includes(included ${folder}/${name})
    string(REPLACE "${directive}" "${included}" text "${text}")
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

expand_includes(shader ${SOURCE})
file(WRITE ${OUTPUT} "${shader}")
