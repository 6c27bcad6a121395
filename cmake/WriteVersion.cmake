# Writes the game's version into OUT as a header, run at every build
# (cmake -P) so a new commit gives a new version; the file is touched only
# when the text changes, so nothing rebuilds for nothing. A replay records
# the version and another version refuses it: the project's version and,
# in a git checkout, the commit it was built from.
execute_process(COMMAND git -C "${ROOT}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed ERROR_QUIET)
set(version "${PROJECT_VERSION}")
if(NOT failed AND commit)
  set(version "${version}+${commit}")
endif()
set(text "#pragma once\n\n// Written by cmake/WriteVersion.cmake.\nnamespace kr {\ninline constexpr const char* kGameVersion = \"${version}\";\n}  // namespace kr\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE "${OUT}" "${text}")
endif()
