set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Every target of ours links this one, so the warnings are the same everywhere.
add_library(vantrel_options INTERFACE)
target_include_directories(vantrel_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(MSVC)
    target_compile_options(vantrel_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:/W4;/permissive-;/utf-8;/Zc:__cplusplus>")
else()
    target_compile_options(vantrel_options INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wold-style-cast -Wnon-virtual-dtor
        -Woverloaded-virtual -Wsuggest-override -Wimplicit-fallthrough -Wformat=2
        # Designated initialisers leave fields to their defaults on purpose.
        -Wno-missing-field-initializers)
endif()

if(VANTREL_WARNINGS_AS_ERRORS)
    set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

if(WIN32)
    target_compile_definitions(vantrel_options INTERFACE
        UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
endif()
if(MINGW)
    # Without a futex, the std::binary_semaphore of GCC 12 can miss its wake-up, and then a std::stop_callback that ends
    # while another thread runs it hangs for ever, and with it the exit. The POSIX one of winpthreads has no such fault.
    target_compile_definitions(vantrel_options INTERFACE _GLIBCXX_USE_POSIX_SEMAPHORE=1)
endif()

if(VANTREL_SANITIZERS)
    add_compile_options(-fsanitize=${VANTREL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VANTREL_SANITIZERS})
endif()
