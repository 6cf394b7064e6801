# The value services on their own: the program's platform builds on them,
# and the fuzzing target, a project of its own, tests them alone.
add_library(values STATIC
    ${CMAKE_CURRENT_LIST_DIR}/failure.cpp
    ${CMAKE_CURRENT_LIST_DIR}/values.cpp
)
target_include_directories(values PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_LIST_DIR}>)
set_target_properties(values PROPERTIES OUTPUT_NAME thai-samples-values)
target_link_libraries(values PUBLIC Qt6::Core)
