find_package(Threads REQUIRED)

if(CMAKE_CROSSCOMPILING AND WIN32)
    # The libraries that scripts/build-windows builds for Windows, in a cache folder outside the tree.
    if(NOT VANTREL_WINDOWS_LIBRARIES)
        execute_process(COMMAND bash scripts/build-windows --where WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE VANTREL_WINDOWS_LIBRARIES OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(NOT EXISTS ${VANTREL_WINDOWS_LIBRARIES}/complete)
        message(FATAL_ERROR "The Windows libraries are not built: run scripts/build-windows")
    endif()
    if(DEFINED CACHE{VANTREL_WINDOWS_LIBRARIES_USED}
            AND NOT VANTREL_WINDOWS_LIBRARIES_USED STREQUAL VANTREL_WINDOWS_LIBRARIES)
        message(FATAL_ERROR "The Windows libraries are now in ${VANTREL_WINDOWS_LIBRARIES}: configure with --fresh")
    endif()
    set(VANTREL_WINDOWS_LIBRARIES_USED ${VANTREL_WINDOWS_LIBRARIES} CACHE INTERNAL "")
    list(APPEND CMAKE_FIND_ROOT_PATH ${VANTREL_WINDOWS_LIBRARIES})
    set(ENV{PKG_CONFIG_LIBDIR} ${VANTREL_WINDOWS_LIBRARIES}/lib/pkgconfig)
    # Qt's tools (moc, rcc, uic) are Debian's.
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

    # Links the DLLs of those libraries, mingw's runtime and Qt's plug-ins into a folder, so that the programs
    # built there run under Wine. (The installed folder holds copies of what the program needs.)
    function(vantrel_link_windows_runtime folder)
        file(MAKE_DIRECTORY ${folder})
        file(GLOB libraries ${VANTREL_WINDOWS_LIBRARIES}/bin/*.dll)
        foreach(path IN LISTS libraries ITEMS ${VANTREL_WINDOWS_LIBRARIES}/plugins/platforms
                ${VANTREL_WINDOWS_LIBRARIES}/plugins/styles ${VANTREL_WINDOWS_LIBRARIES}/plugins/imageformats)
            get_filename_component(name ${path} NAME)
            file(CREATE_LINK ${path} ${folder}/${name} SYMBOLIC)
        endforeach()
    endfunction()
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)
find_package(OpenSSL 3 REQUIRED)
find_package(CURL 7.87 REQUIRED)
find_package(SQLite3 3.37 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(yaml REQUIRED IMPORTED_TARGET yaml-0.1)
pkg_check_modules(cares REQUIRED IMPORTED_TARGET libcares)
pkg_check_modules(ssh REQUIRED IMPORTED_TARGET libssh)
if(NOT WIN32)
    # On Windows, the WinRM client and the platform layer use SSPI.
    pkg_check_modules(gssapi REQUIRED IMPORTED_TARGET krb5-gssapi)
endif()
