# write_sample_headers(DIR): writes samples.cmake's list for C++ into DIR.
#
#   samples.h        FOR_EACH_SAMPLE(SAMPLE), which expands to
#                    SAMPLE(Class, "folder") for each sample in
#                    the list's order, for the registry and the tests;
#                    and FOR_EACH_TWIN(TWIN), which expands to
#                    TWIN(form, Class, "file") for each sample's twin, the
#                    window written in Qt alone;
#   samplewindows.h  includes every sample's header, for the registry;
#   twinwindows.h    includes every twin's header, for the twins' registry.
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
    set(twinwindows "${generated}#pragma once\n\n#include \"samples.h\"\n\n")
    string(JOIN "" twin_list "// TWIN(form, Class, \"file\"): the sample's window written in Qt alone,\n"
        "// the class Class in src/plainqt/file.cpp and file.h.\n"
        "#define FOR_EACH_TWIN(TWIN) \\\n")
    foreach(form IN LISTS THAI_SAMPLES)
        cpp_string_literal("${THAI_SAMPLE_${form}_FOLDER}" folder)
        string(APPEND samples "    SAMPLE(${form}, ${folder}) \\\n")
        string(APPEND samplewindows "#include \"${form}.h\"\n")
        set(file ${THAI_SAMPLE_${form}_TWIN_FILE})
        string(APPEND twinwindows "#include \"${file}.h\"\n")
        string(APPEND twin_list "    TWIN(${form}, ${THAI_SAMPLE_${form}_TWIN}, \"${file}\") \\\n")
    endforeach()
    string(APPEND samples "\n${twin_list}\n")
    foreach(header samples samplewindows twinwindows)
        file(WRITE ${dir}/${header}.h.new "${${header}}")
        file(COPY_FILE ${dir}/${header}.h.new ${dir}/${header}.h ONLY_IF_DIFFERENT)
        file(REMOVE ${dir}/${header}.h.new)
    endforeach()
endfunction()
