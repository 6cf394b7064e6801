# write_sample_headers(DIR): writes samples.cmake's list for C++ into DIR.
#
#   samples.h        FOR_EACH_SAMPLE(SAMPLE), which expands to
#                    SAMPLE(Class, "folder") for each sample in
#                    the list's order, for the registry and the tests;
#   samplewindows.h  includes every sample's header, for the registry.
#
# A file is written again only when its text changes, so that editing
# samples.cmake rebuilds only what reads the list.

function(cpp_string_literal text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(write_sample_headers dir)
    set(generated "// Written by CMake from src/samples.cmake, the list of the samples.\n")
    string(JOIN "" samples "${generated}#pragma once\n\n"
        "// SAMPLE(Class, \"folder\") for each sample window, in the order of the\n"
        "// menu's buttons: its form name is its class's name, its files are\n"
        "// src/folder/Class.cpp and Class.h.\n"
        "#define FOR_EACH_SAMPLE(SAMPLE) \\\n")
    set(samplewindows "${generated}#pragma once\n\n#include \"samples.h\"\n\n")
    foreach(form IN LISTS THAI_SAMPLES)
        cpp_string_literal("${THAI_SAMPLE_${form}_FOLDER}" folder)
        string(APPEND samples "    SAMPLE(${form}, ${folder}) \\\n")
        string(APPEND samplewindows "#include \"${form}.h\"\n")
    endforeach()
    string(APPEND samples "\n")
    foreach(header samples samplewindows)
        file(WRITE ${dir}/${header}.h.new "${${header}}")
        file(COPY_FILE ${dir}/${header}.h.new ${dir}/${header}.h ONLY_IF_DIFFERENT)
        file(REMOVE ${dir}/${header}.h.new)
    endforeach()
endfunction()
