# The window platform as a library that a project of its own finds with
# find_package(ThaiSamples) and links as ThaiSamples::platform: installed
# (cmake --install, the development package) and straight from this build
# tree (-DThaiSamples_DIR=BUILD/ThaiSamples).
#
# The library is static. A shared one in the system's library folder would
# ask for a versioned name, a package of its own named after it and the
# symbol files Debian keeps for it; an archive asks for none of that, and a
# window built on it runs without the library installed. The archive is
# nothing without the object library of its Qt resource (Qt's texts in
# Thai), which goes beside it and into the same export.

include(CMakePackageConfigHelpers)

# What a window file includes, and what those headers include in turn: the
# platform's, and the two of the interface it shares with the lessons. The
# rest of the platform stays inside the library, the lessons' side of the
# interface with the program.
set(platform_public_headers
    accessibility.h
    controls.h
    failure.h
    form.h
    formbuilder.h
    formregistry.h
    toolkit.h
    values.h
    # Not a window's: the main of a program built from a lesson calls it.
    lessonlink.h
)
set(interface_public_headers
    handlerrun.h
    layout.h
)
set(platform_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/thai-samples)
set(platform_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ThaiSamples)
set(platform_source_dir ${PROJECT_SOURCE_DIR}/src/platform)
set(interface_source_dir ${PROJECT_SOURCE_DIR}/src/interface)

set_target_properties(values PROPERTIES EXPORT_NAME values)
set(platform_targets platform lessonlink values interface ${platform_resource_targets})
install(TARGETS ${platform_targets}
    EXPORT ThaiSamplesTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/thai-samples-platform COMPONENT development
    INCLUDES DESTINATION ${platform_include_dir})
list(TRANSFORM platform_public_headers PREPEND ${platform_source_dir}/ OUTPUT_VARIABLE header_paths)
list(TRANSFORM interface_public_headers PREPEND ${interface_source_dir}/ OUTPUT_VARIABLE interface_paths)
list(APPEND header_paths ${interface_paths})
install(FILES ${header_paths} DESTINATION ${platform_include_dir} COMPONENT development)
install(EXPORT ThaiSamplesTargets
    NAMESPACE ThaiSamples::
    DESTINATION ${platform_cmake_dir}
    COMPONENT development)

write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ThaiSamplesConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMinorVersion)
install(FILES platform/ThaiSamplesConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/ThaiSamplesConfigVersion.cmake
    DESTINATION ${platform_cmake_dir}
    COMPONENT development)

# The same package in the build tree. Its targets name the platform's and
# the interface's source folders, which hold private headers too; the build
# tree's own config
# points them at copies of the public headers, laid out as installed, so
# that a project built against the tree sees what it would see installed.
set(build_package_dir ${CMAKE_BINARY_DIR}/ThaiSamples)
export(EXPORT ThaiSamplesTargets
    NAMESPACE ThaiSamples::
    FILE ${build_package_dir}/ThaiSamplesTargets.cmake)
configure_file(platform/ThaiSamplesConfig.cmake ${build_package_dir}/ThaiSamplesConfig.cmake COPYONLY)
configure_file(${CMAKE_CURRENT_BINARY_DIR}/ThaiSamplesConfigVersion.cmake
    ${build_package_dir}/ThaiSamplesConfigVersion.cmake COPYONLY)
configure_file(platform/ThaiSamplesBuildTree.cmake ${build_package_dir}/ThaiSamplesBuildTree.cmake COPYONLY)
foreach(header IN LISTS header_paths)
    get_filename_component(name ${header} NAME)
    configure_file(${header} ${build_package_dir}/include/${name} COPYONLY)
endforeach()
