# The protections Debian builds its packages with (dpkg-buildflags with hardening=+all): stack
# protector and stack clash protection, control-flow protection where the processor has it,
# fortified C library calls in optimised builds, a read-only relocation table bound at start,
# position-independent executables. Flags a packager already gives in CMAKE_CXX_FLAGS stay
# theirs.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

# A macro: the PIE check leaves its findings in the caller's scope.
macro(bodelab_harden)
    foreach(bodelab_flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "BODELAB_HAS${bodelab_flag}" bodelab_known)
        check_cxx_compiler_flag(${bodelab_flag} ${bodelab_known})
        if(${bodelab_known})
            add_compile_options(${bodelab_flag})
        endif()
    endforeach()
    # The fortified calls need the optimiser; glibc warns without it.
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
        add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>"
                            "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
    endif()
    check_linker_flag(CXX "LINKER:-z,relro,-z,now" BODELAB_HAS_RELRO_NOW)
    if(BODELAB_HAS_RELRO_NOW)
        add_link_options("LINKER:-z,relro,-z,now")
    endif()
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endmacro()
