find_package(Threads REQUIRED)

if(VANTREL_PLATFORM_ONLY)
    return()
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
    pkg_check_modules(gssapi REQUIRED IMPORTED_TARGET krb5-gssapi)
endif()
