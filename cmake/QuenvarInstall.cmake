# Install locations (GNUInstallDirs) and the install rule of the project's programs.
include(GNUInstallDirs)

# The component of the app's own package; the demo service has a package of its own ("demo").
set(QUENVAR_APP_COMPONENT app)

# quenvar_install_program(target [COMPONENT name])
# Installs a program into the binary folder; without COMPONENT it belongs to the app's package. Every program
# the package ships calls this from its own CMakeLists.txt.
function(quenvar_install_program target)
    cmake_parse_arguments(ARG "" "COMPONENT" "" ${ARGN})
    if(NOT ARG_COMPONENT)
        set(ARG_COMPONENT ${QUENVAR_APP_COMPONENT})
    endif()
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${ARG_COMPONENT})
endfunction()
