# Run by `cmake --install` for a mingw-w64 build: copies the DLLs that the program and Qt's plug-ins load, found by
# their imports, from LIBRARIES (the folder of scripts/build-windows, with mingw's runtime) into the installed
# folder. What isn't there is Windows' own.
#
# Set before: PROGRAM, PLUGINS (the files), LIBRARIES, OBJDUMP.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})

file(GLOB available ${LIBRARIES}/*.dll)
set(copied "")
set(executables ${PROGRAM})
set(modules ${PLUGINS})
set(libraries "")
# CMake asks for the names in lower case, which Debian's file system tells apart (Qt6Core.dll): what it can't
# resolve is matched here, and followed in the next round.
while(executables OR modules OR libraries)
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES ${executables}
        MODULES ${modules}
        LIBRARIES ${libraries}
        DIRECTORIES ${LIBRARIES}
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR unresolved)
    set(executables "")
    set(modules "")
    set(libraries "")
    foreach(candidate IN LISTS available)
        get_filename_component(name ${candidate} NAME)
        string(TOLOWER ${name} name)
        list(FIND unresolved ${name} wanted)
        list(FIND copied ${candidate} done)
        if(wanted GREATER_EQUAL 0 AND done LESS 0)
            list(APPEND libraries ${candidate})
        endif()
    endforeach()
    foreach(library IN LISTS resolved libraries)
        list(FIND copied ${library} done)
        if(done LESS 0)
            list(APPEND copied ${library})
            # The build folder holds links to them.
            file(REAL_PATH ${library} file)
            file(INSTALL ${file} DESTINATION ${CMAKE_INSTALL_PREFIX})
        endif()
    endforeach()
endwhile()
