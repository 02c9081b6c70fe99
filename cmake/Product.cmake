# The one library that hosts link, made of every component declared so far, and how it is installed.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(public_headers platform/include bridge/include interface/include)
list(TRANSFORM public_headers PREPEND ${PROJECT_SOURCE_DIR}/)

add_library(ZarvoMapOpenAPI SHARED)
add_library(Zarvo::ZarvoMapOpenAPI ALIAS ZarvoMapOpenAPI)
get_property(components GLOBAL PROPERTY ZARVO_COMPONENTS)
foreach(component IN LISTS components)
  target_sources(ZarvoMapOpenAPI PRIVATE $<TARGET_OBJECTS:${component}>)
endforeach()
target_link_libraries(ZarvoMapOpenAPI PRIVATE ${components})
target_include_directories(ZarvoMapOpenAPI INTERFACE
  "$<BUILD_INTERFACE:${public_headers}>"
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(ZarvoMapOpenAPI INTERFACE cxx_std_20)
set_target_properties(ZarvoMapOpenAPI PROPERTIES
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR}
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
add_dependencies(ZarvoMapOpenAPI zarvo_bundle)

# zarvo_link_lean(<target>)
#
# Links a library or program made of the components so that a process keeps no more than the
# loader touches: code that nothing reaches stays out, and the relative relocations, most of them,
# are packed, which lld does not do here in a form that glibc takes, so it is linked with bfd where
# it can.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=bfd;-Wl,-z,pack-relative-relocs" ZARVO_HAS_PACKED_RELOCATIONS)
function(zarvo_link_lean target)
  target_link_options(${target} PRIVATE -Wl,--gc-sections)
  if(ZARVO_HAS_PACKED_RELOCATIONS)
    target_link_options(${target} PRIVATE -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
  endif()
endfunction()

zarvo_link_lean(ZarvoMapOpenAPI)
# The interface alone is exported; the script says what else the compiler leaves visible.
set(export_script ${PROJECT_SOURCE_DIR}/cmake/ZarvoMapOpenAPI.map)
target_link_options(ZarvoMapOpenAPI PRIVATE -Wl,--version-script=${export_script})
set_property(TARGET ZarvoMapOpenAPI APPEND PROPERTY LINK_DEPENDS ${export_script})

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/ZarvoMapOpenAPI)
install(TARGETS ZarvoMapOpenAPI EXPORT ZarvoMapOpenAPI)
install(EXPORT ZarvoMapOpenAPI
  NAMESPACE Zarvo:: FILE ZarvoMapOpenAPIConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(ZarvoMapOpenAPIConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZarvoMapOpenAPIConfigVersion.cmake DESTINATION ${package_folder})

foreach(folder IN LISTS public_headers)
  install(DIRECTORY ${folder}/ TYPE INCLUDE)
endforeach()

# The library looks for its bundle here, from lib/ or from lib/<architecture>/.
install(DIRECTORY ${PROJECT_BINARY_DIR}/ZarvoMapOpenApiBundle.bundle DESTINATION share/zarvo)
