# cmake -DSOURCES=DIR -P layers.cmake: fails when a file under DIR reaches
# across the program's layers by an include. A window (demos/, calculators/)
# includes the platform and its own header, never the shell nor another
# window; the platform (platform/) includes no window and no shell file.
# The interface (interface/), headers that the platform, the lessons and
# the shell share, includes none of them: the platform and the windows see
# of it only the layout table's types and rules and what a handler's run
# records, the rest being the lessons' with the program that loads them.
# The lessons (lessons/), a library the program loads, include no window, no
# shell file and nothing of the platform; the shell includes nothing of the
# lessons but the interface, as it links nothing of them.
#
# The include directories of the three targets keep most such includes from
# compiling, but not one written with a relative path or one between two
# windows of the same folder, which is what this reads for.
#
# Includes are matched by file name, as no two files share one and no
# two layers share a file name.

cmake_minimum_required(VERSION 3.25)

get_filename_component(SOURCES "${SOURCES}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SOURCES}")
    message(FATAL_ERROR "no source folder: -DSOURCES=${SOURCES}")
endif()

file(GLOB window_files "${SOURCES}/demos/*" "${SOURCES}/calculators/*")
file(GLOB shell_files "${SOURCES}/shell/*")
file(GLOB platform_files "${SOURCES}/platform/*.h" "${SOURCES}/platform/*.cpp")
file(GLOB interface_files "${SOURCES}/interface/*")
file(GLOB_RECURSE lesson_files "${SOURCES}/lessons/*.h" "${SOURCES}/lessons/*.cpp")
# Within the lessons, each folder sees those before it: reading/ reads the
# window files and sees nothing else of the lessons; running/ builds and runs
# the learner's code over the reading; model/ what a lesson knows, over both;
# project/ writes a project from the reading; panels/ are the widgets that
# show them all; the files at the top make the lesson window of the panels
# and the library's entry.
file(GLOB reading_files "${SOURCES}/lessons/reading/*")
file(GLOB running_files "${SOURCES}/lessons/running/*")
file(GLOB model_files "${SOURCES}/lessons/model/*")
file(GLOB project_files "${SOURCES}/lessons/project/*")
file(GLOB panel_files "${SOURCES}/lessons/panels/*")
file(GLOB lesson_top_files "${SOURCES}/lessons/*.h" "${SOURCES}/lessons/*.cpp")

# A check that reads nothing would pass whatever the sources say.
foreach(layer window shell platform interface lesson)
    if(NOT ${layer}_files)
        message(FATAL_ERROR "no ${layer} files under ${SOURCES}")
    endif()
endforeach()

function(names_of files out)
    set(names "")
    foreach(file IN LISTS files)
        get_filename_component(name "${file}" NAME)
        list(APPEND names "${name}")
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()
names_of("${window_files}" window_names)
names_of("${shell_files}" shell_names)
names_of("${platform_files}" platform_names)
names_of("${interface_files}" interface_names)
names_of("${lesson_files}" lesson_names)
foreach(part reading running model project panel lesson_top)
    names_of("${${part}_files}" ${part}_names)
endforeach()
set(layers window shell platform interface lesson)
foreach(layer IN LISTS layers)
    list(REMOVE_ITEM layers ${layer})
    foreach(other IN LISTS layers)
        foreach(name IN LISTS ${layer}_names)
            if(name IN_LIST ${other}_names)
                message(FATAL_ERROR "${name} is in two layers: an include of it names neither")
            endif()
        endforeach()
    endforeach()
endforeach()

set(crossings "")

# The includes of FILE, each as LINE|BRACKET|NAME, BRACKET being < or ".
function(includes_of file out)
    # One list item a line: the characters a CMake list treats apart are
    # taken out first, as no include needs them.
    file(READ "${file}" text)
    string(REGEX REPLACE "[][;\\|]" "_" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(found "")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            list(APPEND found "${number}|${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Appends "FILE:LINE: includes NAME (WHY)" for each include of FILE whose
# file name is in the forbidden list, other than those in the allowed one.
function(check file forbidden allowed why)
    includes_of("${file}" includes)
    file(RELATIVE_PATH shown "${SOURCES}" "${file}")
    foreach(include IN LISTS includes)
        string(REPLACE "|" ";" parts "${include}")
        list(GET parts 0 number)
        list(GET parts 2 included)
        get_filename_component(name "${included}" NAME)
        if(name IN_LIST forbidden AND NOT name IN_LIST allowed)
            list(APPEND crossings "${shown}:${number}: includes ${included} (${why})")
        endif()
    endforeach()
    set(crossings "${crossings}" PARENT_SCOPE)
endfunction()

# Of the interface, the platform's part: with the layout table and a
# handler's run, how a lesson reads a control's property and speaks to the
# program built from its code.
set(platform_interface "layout.h;layoutrules.h;handlerrun.h;controlproperty.h;lessonprotocol.h")
foreach(file IN LISTS window_files)
    # A window's own source and header share its base name.
    get_filename_component(base "${file}" NAME_WE)
    check("${file}" "${shell_names}" "" "a window includes the shell")
    check("${file}" "${window_names}" "${base}.h;${base}.cpp" "a window includes another window")
    check("${file}" "${lesson_names}" "" "a window includes the lessons")
    check("${file}" "${interface_names}" "${platform_interface}"
          "a window includes the lessons' interface")
endforeach()
foreach(file IN LISTS platform_files)
    check("${file}" "${shell_names}" "" "the platform includes the shell")
    check("${file}" "${window_names}" "" "the platform includes a window")
    check("${file}" "${lesson_names}" "" "the platform includes the lessons")
    check("${file}" "${interface_names}" "${platform_interface}"
          "the platform includes the lessons' interface")
endforeach()
foreach(file IN LISTS interface_files)
    check("${file}" "${shell_names}" "" "the interface includes the shell")
    check("${file}" "${window_names}" "" "the interface includes a window")
    check("${file}" "${platform_names}" "" "the interface includes the platform's code")
    check("${file}" "${lesson_names}" "" "the interface includes the lessons")
endforeach()
foreach(file IN LISTS lesson_files)
    check("${file}" "${shell_names}" "" "the lessons include the shell")
    check("${file}" "${window_names}" "" "the lessons include a window")
    check("${file}" "${platform_names}" "" "the lessons include the platform's code")
endforeach()
foreach(file IN LISTS reading_files)
    check("${file}"
          "${running_names};${model_names};${project_names};${panel_names};${lesson_top_names}" ""
          "the reading includes what is built on it")
endforeach()
foreach(file IN LISTS running_files)
    check("${file}" "${model_names};${project_names};${panel_names};${lesson_top_names}" ""
          "the running of the learner's code includes what is built on it")
endforeach()
foreach(file IN LISTS model_files project_files)
    check("${file}" "${panel_names};${lesson_top_names}" "" "a lesson's model includes its widgets")
endforeach()
foreach(file IN LISTS model_files)
    check("${file}" "${project_names}" "" "a lesson's model includes the project's writing")
endforeach()
foreach(file IN LISTS project_files)
    check("${file}" "${model_names}" "" "the project's writing includes a lesson's model")
endforeach()
foreach(file IN LISTS panel_files)
    check("${file}" "${lesson_top_names}" "" "a panel includes the lesson window")
endforeach()
foreach(file IN LISTS shell_files)
    check("${file}" "${lesson_names}" "" "the shell includes the lessons")
endforeach()

# A twin (plainqt/), a sample written in Qt alone, is saved as a project of
# its own files: it includes Qt's headers and its own, and nothing else.
file(GLOB twin_files "${SOURCES}/plainqt/*.h" "${SOURCES}/plainqt/*.cpp")
list(FILTER twin_files EXCLUDE REGEX "/twinregistry\\.(h|cpp)$")
if(NOT twin_files)
    message(FATAL_ERROR "no twin files under ${SOURCES}/plainqt")
endif()
foreach(file IN LISTS twin_files)
    get_filename_component(base "${file}" NAME_WE)
    includes_of("${file}" includes)
    file(RELATIVE_PATH shown "${SOURCES}" "${file}")
    foreach(include IN LISTS includes)
        string(REPLACE "|" ";" parts "${include}")
        list(GET parts 0 number)
        list(GET parts 1 bracket)
        list(GET parts 2 name)
        if((bracket STREQUAL "<" AND name MATCHES "^Q[A-Za-z]+$") OR name STREQUAL "${base}.h")
            continue()
        endif()
        list(APPEND crossings
             "${shown}:${number}: includes ${name} (a twin includes more than Qt and its own header)")
    endforeach()
endforeach()

list(LENGTH window_files windows)
list(LENGTH platform_files platform)
list(LENGTH interface_files interface)
list(LENGTH lesson_files lessons)
list(LENGTH shell_files shell)
list(LENGTH twin_files twins)
if(crossings)
    list(JOIN crossings "\n" report)
    message(FATAL_ERROR "includes across the layers:\n${report}")
endif()
message(STATUS "${windows} window files, ${platform} platform files, ${interface} interface "
               "files, ${lessons} lesson files, ${shell} shell files and ${twins} twin files "
               "keep to their layers")
