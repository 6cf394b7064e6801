# find_package(ThaiSamples): the window platform of the Thai samples as
# ThaiSamples::platform, with the Qt it is built on, and the link of a
# program built from a lesson to that lesson as ThaiSamples::lessonlink,
# over Qt's local sockets.
include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets Network)

include(${CMAKE_CURRENT_LIST_DIR}/ThaiSamplesTargets.cmake)
# Beside a build tree's targets only, never installed.
include(${CMAKE_CURRENT_LIST_DIR}/ThaiSamplesBuildTree.cmake OPTIONAL)
