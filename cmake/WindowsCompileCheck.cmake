# The target windows_objects: everything above the platform layer, compiled for Windows against Debian's headers.
# Debian has no Qt libraries for Windows, so it can't be linked; but it catches POSIX calls, clashes with the macros of
# windows.h and, having no precompiled header, missing includes.

# Links to the libraries' headers stand in for /usr/include, which also holds the C library's.
set(headers ${PROJECT_BINARY_DIR}/library-headers)
set(multiarch /usr/include/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu)
file(GLOB linked /usr/include/ares*.h /usr/include/openssl/*.h ${multiarch}/openssl/*.h)
list(FILTER linked EXCLUDE REGEX ares_build)
file(MAKE_DIRECTORY ${headers}/openssl)
foreach(path IN LISTS linked ITEMS ${multiarch}/curl /usr/include/libssh /usr/include/sqlite3.h /usr/include/yaml.h)
    string(REGEX MATCH "(openssl/)?[^/]+$" name ${path})
    file(CREATE_LINK ${path} ${headers}/${name} SYMBOLIC)
endforeach()
# c-ares generates this one for each system.
file(CONFIGURE OUTPUT ${headers}/ares_build.h CONTENT [[
#pragma once
#include <winsock2.h>
#include <ws2tcpip.h>
#define CARES_TYPEOF_ARES_SOCKLEN_T int
typedef CARES_TYPEOF_ARES_SOCKLEN_T ares_socklen_t;
typedef long long ares_ssize_t;
]])

file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp src/*.h)
list(FILTER sources EXCLUDE REGEX /src/platform/)

find_program(moc moc PATHS /usr/lib/qt6/libexec NO_DEFAULT_PATH REQUIRED)
set(moc_includes "")
foreach(header IN LISTS sources)
    file(STRINGS ${header} is_qobject REGEX "^ *Q_OBJECT")
    if(is_qobject)
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/src ${header})
        string(MAKE_C_IDENTIFIER ${name} name)
        set(output ${PROJECT_BINARY_DIR}/moc/${name}.moc)
        add_custom_command(OUTPUT ${output} COMMAND ${moc} ${header} -o ${output} DEPENDS ${header})
        list(APPEND moc_outputs ${output})
        string(APPEND moc_includes "#include \"${name}.moc\"\n")
    endif()
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/moc/all.cpp CONTENT "${moc_includes}")

add_library(windows_objects OBJECT EXCLUDE_FROM_ALL
    ${sources} ${moc_outputs} ${PROJECT_BINARY_DIR}/moc/all.cpp ${VANTREL_WINDOWS_RESOURCES})
target_link_libraries(windows_objects PRIVATE vantrel_options)
target_include_directories(windows_objects SYSTEM PRIVATE
    ${headers} ${multiarch}/qt6 ${multiarch}/qt6/QtCore ${multiarch}/qt6/QtGui ${multiarch}/qt6/QtWidgets)
# Otherwise the compiler follows the link to ares.h, and finds Debian's ares_build.h beside it.
target_compile_options(windows_objects PRIVATE -fno-canonical-system-headers)
