# System libraries, as PkgConfig::<NAME> targets. tools/packages.txt names their Debian packages.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
# Only the headers: the library is loaded by a virtual machine and never starts one. Without a JAVA_HOME,
# FindJNI looks only in fixed places, so point it at the JDK whose javac is on the PATH.
if(NOT DEFINED ENV{JAVA_HOME} AND NOT JAVA_HOME)
    find_program(JAVAC_PROGRAM javac)
    if(JAVAC_PROGRAM)
        file(REAL_PATH "${JAVAC_PROGRAM}" javac_path)
        cmake_path(GET javac_path PARENT_PATH javac_bin)
        cmake_path(GET javac_bin PARENT_PATH JAVA_HOME)
    endif()
endif()
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)
# Only the headers, for Beast and Asio.
find_package(Boost 1.74 REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET expat)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
