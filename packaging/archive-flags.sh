# archive-flags.sh, sourced: archive_flags BUILD prints, one to a line, the
# CMake options that build a project against the platform archive BUILD
# made: the compiler it was compiled with and its flags, the sanitizers'
# runtimes of a sanitized build among them.
archive_flags() {
    local variable
    for variable in CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS; do
        printf -- '-D%s=%s\n' "$variable" \
            "$(sed -n "s/^$variable:[A-Z]*=//p" "$1/CMakeCache.txt")"
    done
}
