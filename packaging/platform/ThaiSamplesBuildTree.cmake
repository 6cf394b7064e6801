# The targets of a build tree name the platform's source folder, private
# headers and all; a project outside sees the public ones, copied here as
# an installation lays them out.
set_target_properties(ThaiSamples::platform ThaiSamples::lessonlink ThaiSamples::values
    ThaiSamples::interface PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_CURRENT_LIST_DIR}/include)
